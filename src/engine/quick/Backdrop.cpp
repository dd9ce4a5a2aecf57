#include "engine/quick/Backdrop.h"

#include <algorithm>

#include "engine/quick/PictureNode.h"

namespace nelka {

QSGNode* Backdrop::Show(QSGNode* old) {
    return besideOnly ? PictureNode::Show(old, *window(), nullptr) : Picture::Show(old);
}

const Collage* Backdrop::ShownCollage() const {
    return collage && collage->isVisible() ? collage.get() : nullptr;
}

const Backdrop* Backdrop::Frontmost(const std::vector<QQuickItem*>& layers) {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const auto inSight = [&](const Backdrop* backdrop) {
            return backdrop->isVisible() && backdrop->opacity() > 0 && (*layer)->isAncestorOf(backdrop);
        };
        const auto backdrops = Census::All();
        const auto found = std::ranges::find_if(backdrops.rbegin(), backdrops.rend(), inSight);
        if (found != backdrops.rend()) return *found;
    }
    return nullptr;
}

}  // namespace nelka
