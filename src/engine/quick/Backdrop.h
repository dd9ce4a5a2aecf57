#pragma once

#include <QPointer>
#include <QQmlComponent>

#include "engine/quick/Census.h"
#include "engine/quick/Collage.h"
#include "engine/quick/Picture.h"

namespace nelka {

/// The art that a screen stands on: a room, a level's ground, a film's first picture, a panel's wall of tiles. A
/// window wider or taller than the game's column shows the frontmost one around the column too (Surround).
class Backdrop : public Picture, public Census<Backdrop> {
    Q_OBJECT
    /// Shown around the column only, where the column has the same art in another form.
    Q_PROPERTY(bool besideOnly MEMBER besideOnly NOTIFY lookChanged)
    /// While it is in sight, it stands for the picture around the column: the same art, flattened with all that lies
    /// on it, as a room.
    Q_PROPERTY(nelka::Collage* collage MEMBER collage NOTIFY lookChanged)
    /// Art that runs on around the column as it is, such as a pattern of tiles, in place of the picture out of focus.
    /// It is laid over the whole window, centred on the column as the backdrop is.
    Q_PROPERTY(QQmlComponent* beside MEMBER beside NOTIFY lookChanged)

public:
    using Picture::Picture;
    ~Backdrop() override;

    /// Of those in sight that lie under the column's middle, the one drawn last; null if there is none.
    static Backdrop* Frontmost(const std::vector<QQuickItem*>& layers, const QQuickItem& column);
    /// The collage that it names, if that is in sight.
    const Collage* ShownCollage() const;
    /// Its art made from `beside`, under `holder`, once; null if it has none.
    QQuickItem* BesideArt(QQuickItem& holder);

protected:
    QSGNode* Show(QSGNode* old) override;

private:
    bool besideOnly = false;
    QPointer<Collage> collage;
    QPointer<QQmlComponent> beside;
    QPointer<QQuickItem> besideArt;
};

/// Whether `front` is drawn after `back`: children after their holder, siblings by z and then in order.
bool DrawnOver(const QQuickItem& front, const QQuickItem& back);
/// Its children, back to front.
QList<QQuickItem*> InDrawingOrder(const QQuickItem& item);
/// As it is drawn: its own opacity and that of all that hold it.
double ShownOpacity(const QQuickItem& item);

}  // namespace nelka
