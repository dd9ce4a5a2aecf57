/*
 * Drives popups of the running app by taps and checks what they report, show and store. The
 * fixture slows and breaks two server answers before the start, so that the loading scene stays
 * and the clock cannot be read. Callbacks write into one list, whose order and length show which
 * outcomes came and how often. The simulated time of a test has to stay within the ten seconds of
 * the loading scene; the longest adds up to 7.5.
 */
#include <QUrlQuery>

#include "core/audio/AudioManager.h"
#include "core/popups/Popup_Message.h"
#include "core/popups/Popup_NoInternet.h"
#include "core/settings/Popup_Settings.h"
#include "server/save/PimloSave.h"
#include "support/AppTest.h"
#include "support/TestScreen.h"

namespace nelka {
namespace {

/// The popups open over the loading scene, which a server that never tells the version keeps up for ten seconds.
class PopupsTest : public AppTest {
protected:
    PopupsTest() {
        // The server is set up before Start, so that the very first requests already meet the
        // delay and the failure.
        server.Steer().Delay("read:version_control/version_data", std::chrono::minutes(1));
        server.Steer().Fail("time");
        Start();
    }

    // Waits half a second first, which gives a popup time to open, and looks for the name in the
    // focused overlay alone.
    void Tap(const QString& name) {
        loop.Run(0.5);
        TestScreen::Tap(ClientCoordinator::Instance()->GetFocusedOverlay()->node.Find(name));
    }

    std::function<void()> Noting(const QString& what) {
        return [this, what] { happened << what; };
    }

    QStringList happened;
};

TEST_F(PopupsTest, AMessageClosesOnlyInTheWaysThatItsOpenerAllows) {
    const Weak<Popup_Message> message = OpenOverlay<Popup_Message>();
    // Without a callback the button does nothing, and the final false keeps a tap outside and the
    // back button from closing the popup.
    message->Setup("عنوان", "متن", "باشه", {}, false);
    Tap("okButton");
    TestScreen::Tap(QPointF(20, 20));
    TestScreen::Back();
    EXPECT_FALSE(message->IsClosing());

    message->Setup("عنوان", "متن", "باشه", Noting("ok"), false);
    Tap("okButton");
    // The popup is already closing, so this second tap must not add another "ok".
    TestScreen::Tap(message->node.Find("okButton"));
    loop.Run(1);
    EXPECT_FALSE(message);
    EXPECT_EQ(happened, QStringList{"ok"});
}

TEST_F(PopupsTest, TheNoInternetPopupEndsInOneOutcomeForEachAttempt) {
    const Popup_NoInternet::Retry retry{.onSuccess = Noting("time"), .onClose = Noting("closed")};
    Popup_NoInternet::OpenForClock("متن", retry);
    Tap("okButton");
    // Closing is asked for while the attempt is still under way. Nothing may be reported until the
    // attempt has ended, and then one outcome, not two.
    Tap("closeButton");
    loop.Run(2.8);
    EXPECT_TRUE(happened.isEmpty());
    loop.Run(0.7);

    // From here on the clock can be read, so the second popup ends in success.
    server.Steer().Heal();
    Popup_NoInternet::OpenForClock("متن", retry);
    Tap("okButton");
    loop.Run(2.5);
    EXPECT_EQ(happened, (QStringList{"closed", "time"}));
    EXPECT_TRUE(ClientCoordinator::Instance()->IsIdle());
}

TEST_F(PopupsTest, TheSettingsShowWhatFitsThePlayer) {
    // Opens new settings for each question, since the buttons are looked at as they were set on
    // opening, and clears the stack for the next.
    const auto shows = [](const char* name) {
        const bool shown = OpenOverlay<Popup_Settings>().node.Find(name).IsActive();
        ClientCoordinator::Instance()->Clear();
        return shown;
    };
    DeviceStore::Save("LEVEL_PROGRESS", 18);
    EXPECT_FALSE(shows("instagramButton"));
    DeviceStore::Save("LEVEL_PROGRESS", 19);
    EXPECT_TRUE(shows("instagramButton"));
    PimloSave::Save("POPUP-INSTAGRAM-HAS-BEEN-REWARDED", true);
    EXPECT_FALSE(shows("instagramButton"));

    PimloSave& save = ServiceLocator::Find<PimloSave>();
    EXPECT_FALSE(shows("autoSaveButton"));
    save.serverDataisLoaded = true;
    // The progress is still 19 here: a synced level of 20 leaves the button visible, 21 hides it.
    save.syncedLevelNumber = 20;
    EXPECT_TRUE(shows("autoSaveButton"));
    save.syncedLevelNumber = 21;
    EXPECT_FALSE(shows("autoSaveButton")) << "an upload would overwrite further progress";
}

TEST_F(PopupsTest, TheSettingsSwitchTheSoundAndMailTheSupport) {
    // The effects start switched off and the music on, so one tap on each must swap the two.
    DeviceStore::Save(AudioManager::sfxOffKey, 1);
    DeviceStore::Save("PLAYER-CLIENT-VERSION-CODES", std::vector{7, 100, 8});
    OpenOverlay<Popup_Settings>();
    for (const char* name : {"musicSwitch", "sfxSwitch", "supportButton"}) Tap(name);
    EXPECT_TRUE(AudioManager::IsSwitchedOff(AudioManager::musicOffKey));
    EXPECT_FALSE(AudioManager::IsSwitchedOff(AudioManager::sfxOffKey));

    // Stops the test if no link was opened, because the next statement takes the first one.
    ASSERT_EQ(Device().openedUrls.size(), 1);
    const QStringList report =
        QUrlQuery(QUrl(Device().openedUrls[0])).queryItemValue("body", QUrl::FullyDecoded).split('\n');
    // Of the versions 7, 100 and 8 the mail leaves out 100, and a dash follows each that remains.
    EXPECT_THAT(report, testing::IsSupersetOf({"Market: Bazaar", "AcountType: Normal", "Versions: 7-8-"}));
    // Counts all lines of the mail, so adding or removing one there changes this number.
    EXPECT_EQ(report.size(), 26);
}

}  // namespace
}  // namespace nelka
