#pragma once

#include "engine/quick/Census.h"
#include "engine/quick/TouchArea.h"

namespace nelka {

/// The dimmed ground of an overlay, which lets no touch through. A window's surround darkens with it.
class Shade : public TouchArea, public Census<Shade> {
    Q_OBJECT

public:
    using TouchArea::TouchArea;

    /// The shown one that is drawn over all others, if any.
    static Shade* Frontmost();
};

}  // namespace nelka
