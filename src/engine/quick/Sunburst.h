#pragma once

#include <QColor>

#include "engine/quick/Census.h"
#include "engine/quick/Painted.h"

namespace nelka {

/// Twelve wedges of light from the middle of a square, brightest there and fading out to its edge, turned by `turn`
/// degrees clockwise. Each frame is drawn upright, already turned: the software renderer copies an upright picture
/// many times faster than it resamples a turned one, and what lies under it is redrawn only within the square, not
/// within a turned square's larger bounds.
class Sunburst : public Painted, public Census<Sunburst> {
    Q_OBJECT
    Q_PROPERTY(double turn READ Turn WRITE SetTurn NOTIFY turnChanged)
    /// Multiplies the white light.
    Q_PROPERTY(QColor tint READ Tint WRITE SetTint NOTIFY tintChanged)

public:
    explicit Sunburst(QQuickItem* parent = nullptr);
    ~Sunburst() override;

    double Turn() const { return turn; }
    void SetTurn(double degrees);
    QColor Tint() const { return tint; }
    void SetTint(const QColor& colour);

Q_SIGNALS:
    void turnChanged();
    void tintChanged();

protected:
    QSGNode* Show(QSGNode* old) override;

private:
    double turn = 0;
    QColor tint = Qt::white;
};

}  // namespace nelka
