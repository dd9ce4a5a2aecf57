#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace nelka {

class Clip;
class Shade;

/// While an overlay's shade lies over the screen, the ornaments under it that move for ever stand still: dimmed, they
/// are not what the player looks at, and each of their frames would draw again all that lies over them. They go on
/// from where they stood once the shade lifts.
class CoveredOrnaments {
public:
    /// Of all that `content` holds.
    explicit CoveredOrnaments(QQuickItem& content);
    ~CoveredOrnaments();
    CoveredOrnaments(const CoveredOrnaments&) = delete;

    /// Once a frame, with the shade drawn over all others.
    void Update(const Shade* front);

private:
    void HoldBeneath(const QQuickItem& shade);
    void HoldOrnamentsOf(const QQuickItem& item);
    void ReleaseAll();

    QQuickItem& content;
    QPointer<const Shade> cover;
    /// Ornaments that appear under the cover are found this often, in seconds of real time.
    double nextSearch = 0;
    std::vector<QPointer<QObject>> heldAnimations;
    std::vector<QPointer<Clip>> heldClips;
};

}  // namespace nelka
