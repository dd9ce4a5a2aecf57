#pragma once

#include <QPointer>

#include "engine/quick/Census.h"
#include "engine/quick/Collage.h"
#include "engine/quick/Picture.h"

namespace nelka {

/// The art that a screen stands on: a room, a level's ground, a film's first picture. A window wider than the game's
/// column shows the topmost one beside the column too (Surround).
class Backdrop : public Picture, public Census<Backdrop> {
    Q_OBJECT
    /// Shown beside the column only, where the column has the same art in another form.
    Q_PROPERTY(bool besideOnly MEMBER besideOnly NOTIFY lookChanged)
    /// While it is in sight, it stands for the picture beside the column: the same art, flattened with all that lies
    /// on it, as a room.
    Q_PROPERTY(nelka::Collage* collage MEMBER collage NOTIFY lookChanged)

public:
    using Picture::Picture;

    /// The latest made of those in sight, in the frontmost layer that has one; null if none is.
    static const Backdrop* Frontmost(const std::vector<QQuickItem*>& layers);
    /// The collage that it names, if that is in sight.
    const Collage* ShownCollage() const;

protected:
    QSGNode* Show(QSGNode* old) override;

private:
    bool besideOnly = false;
    QPointer<Collage> collage;
};

}  // namespace nelka
