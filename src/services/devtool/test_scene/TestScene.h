#pragma once

#include "core/overlay/Overlay.h"

namespace nelka::devtest {

/// The developers' test scene, reached from their overlay: it holds one of each test component.
class TestScene : public Panel {
public:
    void Setup(const QString& testHost);

private:
    void SetUpRooms();
};

}  // namespace nelka::devtest
