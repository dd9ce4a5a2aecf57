/*
 * Starts the app, waits for the prologue panel to take the focus, and checks how the panel closes,
 * what that stores and whether a later start shows it again. Both tests start the app twice: one
 * after the prologue has ended, the other while it is still on screen.
 */
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "home/dialogue/Panel_Prologue.h"
#include "platform/store/DeviceStore.h"
#include "support/AppTest.h"

namespace nelka {
namespace {

/// Under the simulated clock the film never starts, like one whose decoder hangs.
class PrologueTest : public AppTest {
protected:
    // Gives up after 600 frames with a null handle, which a test can also read as a start without
    // a prologue.
    Weak<Panel_Prologue> StartAndAwaitPrologue() {
        Start();
        for (int frame = 0; frame < 600; ++frame) {
            loop.Step();
            Overlay* const focused = ClientCoordinator::Instance()->GetFocusedOverlay();
            if (auto* const panel = dynamic_cast<Panel_Prologue*>(focused)) return panel;
        }
        return nullptr;
    }
};

TEST_F(PrologueTest, EndsByItselfWhenTheFilmCannotPlayAndIsShownOnce) {
    const Weak<Panel_Prologue> panel = StartAndAwaitPrologue();
    ASSERT_TRUE(panel);
    loop.Run(1);
    EXPECT_FALSE(AudioManager::IsSoundPlaying("TAVO_DESIGN_MUSIC"));

    // Five seconds in all are enough for the panel to give up on the film; the weak handle turns
    // false when it is gone.
    loop.Run(4);
    EXPECT_FALSE(panel);
    EXPECT_TRUE(ClientCoordinator::Instance()->IsIdle());
    EXPECT_TRUE(AudioManager::IsSoundPlaying("TAVO_DESIGN_MUSIC"));
    EXPECT_FALSE(StartAndAwaitPrologue());
}

TEST_F(PrologueTest, ComesBackAfterAKillAndLeavesOnceHoweverOftenItIsSkipped) {
    // This start is cut short by the next one while the panel still shows, so the prologue must
    // not count as played yet.
    ASSERT_TRUE(StartAndAwaitPrologue());
    const Weak<Panel_Prologue> panel = StartAndAwaitPrologue();
    ASSERT_TRUE(panel);

    panel->Close();
    panel->Close();
    // Leaving takes time: two overlays are counted right after the calls, and none 1.1 seconds
    // later.
    EXPECT_EQ(ClientCoordinator::Instance()->GetOverlayCount(), 2);
    loop.Run(1.1);
    EXPECT_TRUE(DeviceStore::Load(Panel_Prologue::wasPlayedKey, false));
    EXPECT_EQ(ClientCoordinator::Instance()->GetOverlayCount(), 0);
}

}  // namespace
}  // namespace nelka
