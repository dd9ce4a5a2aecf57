/*
 * Offers the puzzle of one day: SetUp stores the date, the play button launches the puzzle of that
 * date, and the other two buttons only close the popup.
 */
#include "play/start/PopUp_BubbleStartDailypuzzle.h"

#include "core/EventBroker.h"
#include "core/audio/AudioManager.h"
#include "core/startup/GameInitializer.h"
#include "play/scene/LevelLaunch.h"

namespace nelka {

PopUp_BubbleStartDailypuzzle::PopUp_BubbleStartDailypuzzle() {
    Child<Button>("playButton").OnClick(*this, &PopUp_BubbleStartDailypuzzle::OpenLevel);
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
    Child<Button>("darkBackgroundButton").OnClick(*this, [this] { Close(); });
    Child<Label>("coinCount").SetNumber(GameInitializer::Instance().gameData.DailyPuzzleWinRewardCoin);
}

void PopUp_BubbleStartDailypuzzle::SetUp(const QString& dateName, const QDateTime& date) {
    gorguanDateTime = date;
    Child<Label>("levelText").SetText(dateName);
}

void PopUp_BubbleStartDailypuzzle::OpenLevel() {
    // A default QDateTime is invalid, so a tap before SetUp has given a date does nothing.
    if (!gorguanDateTime.isValid()) return;
    EventBroker::CallOnCloseDailyPuzzle();
    LaunchDailyPuzzle(gorguanDateTime);
    // Close plays the tap sound, which is why this method plays none itself.
    Close();
}

void PopUp_BubbleStartDailypuzzle::Close() {
    AudioManager::PlaySound_Tap();
    Popup::Close();
}

}  // namespace nelka
