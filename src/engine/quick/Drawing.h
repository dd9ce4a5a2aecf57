#pragma once

#include "engine/quick/Painted.h"

class QPainter;

namespace nelka {

/// An item that paints itself once, in the display's own pixels, and shares the result with all that look the same.
class Drawing : public Painted {
    Q_OBJECT

public:
    using Painted::Painted;

    /// In the item's units.
    virtual void Paint(QPainter& painter) const = 0;

protected:
    /// Differs whenever Paint would, the item's size aside. Empty when there is nothing to paint.
    virtual QString Key() const = 0;
    /// Says all that Paint uses, even to another run of the same build; none if nothing can.
    virtual std::optional<QString> LastingKey(const QString& key) const { return key; }

    QSGNode* Show(QSGNode* old) override;

private:
    QImage Render(QSize pixels) const;
};

}  // namespace nelka
