// What stands on each page of the developer overlay.

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "economy/energy/EnergyManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Log.h"
#include "events/daily_puzzle/Panel_DailyPuzzle.h"
#include "events/season_pass/TavoPassManager.h"
#include "play/powerups/PowerupManager.h"
#include "server/NakamaManager.h"
#include "server/save/PimloSave.h"
#include "services/devtool/DevCommands.h"
#include "services/devtool/DevTool.h"
#include "services/devtool/test_scene/TestScene.h"
#include "social/clans/ClanManager.h"

namespace nelka {
namespace {

// Each value is the number of such controls that fill a row, passed on as `parts`. The enum is
// unscoped so that it converts to int by itself.
enum Width { full = 1, half = 2, quarter = 4, fifth = 5 };

template <class Service>
Service& The() {
    return ServiceLocator::Find<Service>();
}

// Returns an action that fits AddNumberButton. The type is captured by value because the action
// runs long after this call has ended. The amount goes on as typed, negative ones included.
auto Mint(CurrencyType type) {
    return [type](int amount) { The<CurrencyManager>().UpdateCurrency(type, amount, "DevTool"); };
}

auto Give(Powerups type) {
    return [type](int amount) {
        // The count stays a number of power-ups, whatever was typed.
        const int owned = The<PowerupManager>().GetCount(type);
        // The lower bound stops at what the player owns: with 3 owned, typing -10 takes away 3 and
        // leaves 0. The upper bound keeps the sum within int: with 3 owned, at most the largest
        // int less 3 is added.
        The<PowerupManager>().AddPowerup(type, std::clamp(amount, -owned, std::numeric_limits<int>::max() - owned));
        // Comes after the change, so that the numbers shown are the new ones.
        EventBroker::CallShowPowerupNumbers();
    };
}

// Takes no typed amount, unlike Give, so its result goes to AddButton. The duration is the same
// fixed 15 for all four power-ups.
auto GiveForAWhile(Powerups type) {
    return [type] { The<PowerupManager>().SetLimitedPowerUp(type, 15); };
}

void ResetKite() {
    The<PowerupManager>().ResetPreBooster(PreBoosterType::Kite);
    // Read again after the reset, so the log shows the outcome and not an assumed zero.
    const int count = The<PowerupManager>().GetPreboosterAmount(PreBoosterType::Kite);
    Log::Info(QString("<color=red> Kite Booster Number = %1 </color>").arg(count));
}

void GetLeaderboards() {
    The<NakamaManager>().GetLeaderboard(LeaderboardType::Weekly, {});
    The<NakamaManager>().GetLeaderboard(LeaderboardType::Monthly, {});
}

}  // namespace

void DevTool::AddHomePage() {
    AddButton("Currencies", quarter, [this] { Show(DevToolStates::Currencies); });
    AddButton("Progress", quarter, [this] { Show(DevToolStates::Progress); });
    AddButton("Others", quarter, [this] { Show(DevToolStates::Testing); });
    AddButton("Test scene", quarter, [this] {
        // Closing first releases the touch hold and the level's blocker, which would otherwise
        // stay in force under the test scene. Only the page's controls are destroyed, so
        // `testHost` can still be read afterwards.
        Close();
        OpenOverlayOnTop<devtest::TestScene>().Setup(testHost);
    });
    // Each press puts a new countdown in `resetPause`. The button is kept in a member because
    // SetResetPresses rewrites its text, while its name remains "ResetGame".
    resetButton = AddButton("ResetGame", full, [this] { resetPause = CountResetPress(); });
    resetButton.Set("dangerous", true);
    // The page may be rebuilt between presses, so the new button has to take its caption from the
    // current count: after 2 presses it shows 3 left.
    SetResetPresses(btnPressCount);
}

void DevTool::AddCurrenciesPage() {
    AddField("coinText", half, coinText);
    AddNumberButton("Add Coin", half, coinText, Mint(CurrencyType::COIN));
    AddField("dCurrencyText", half, dCurrencyText);
    AddNumberButton("Add Gem", half, dCurrencyText, Mint(CurrencyType::DCURRENCY));
    // One field serves the four buttons after it, and together they fill a row of fifths. Typing 5
    // and pressing two of them gives 5 of each.
    AddField("powerupText", fifth, powerupText);
    AddNumberButton("Ad stash", fifth, powerupText, Give(Powerups::Stash));
    AddNumberButton("Ad shuffle", fifth, powerupText, Give(Powerups::Shuffle));
    AddNumberButton("Ad undo", fifth, powerupText, Give(Powerups::Undo));
    AddNumberButton("Ad magnet", fifth, powerupText, Give(Powerups::Magnet));
    AddButton("StashLimitedTime", fifth, GiveForAWhile(Powerups::Stash));
    AddButton("UndoLimitedTime", fifth, GiveForAWhile(Powerups::Undo));
    AddButton("ShuffleLimitedTime", fifth, GiveForAWhile(Powerups::Shuffle));
    AddButton("MagnetLimitedTime", fifth, GiveForAWhile(Powerups::Magnet));
}

void DevTool::AddProgressPage() {
    AddField("openLevelText", half, openLevelText);
    // The fields start at "0", which both commands ignore, so pressing either button before typing
    // a number does nothing.
    AddNumberButton("OpenLevel", half, openLevelText, DevCommands::OpenLevel);
    AddField("roomIndexText", half, roomIndexText);
    AddNumberButton("Set Room", half, roomIndexText, DevCommands::SetRoom);
    AddButton("WIN LEVEL", full, DevCommands::WinLevel);
}

// Controls are added in the order of these calls, so moving a call moves its buttons. The row with
// the info switch relies on its neighbours being quarters.
void DevTool::AddTestingPage() {
    AddEventCommands();
    AddDiagnostics();
    AddButton("OpenDP", fifth, [] { OpenOverlay<Panel_DailyPuzzle>(); });
    AddButton("promote message", fifth, [] { The<ClanManager>().SendSeasonPassMessage(); });
    AddButton("Sync Data", quarter, [] { The<PimloSave>().SyncImmidiately(); });
    AddInfoSwitch();
    AddButton("AB group", quarter, DevCommands::LogAnalytics);
    AddButton("Getleaderbaord", quarter, GetLeaderboards);
    AddButton("setRecord", quarter, [] { The<NakamaManager>().UpdateLeaderboardScore(5); });
}

void DevTool::AddEventCommands() {
    AddButton("Promote", quarter, [] { The<TavoPassManager>().PromoteAccount(TavoPassType::PremimumPass); });
    AddButton("ClaimTrophie", quarter, [] { The<TavoPassManager>().ClaimTrophie(); });
    AddButton("15minOf2x", quarter, [] { The<MultiplyingRewardManager>().SetUpNewStreakEvent(15); });
    AddButton("Set Infinite", quarter, [] { The<EnergyManager>().SetInifinite(5); });
}

void DevTool::AddDiagnostics() {
    // The two buttons differ only in the flag, which picks panels or popups from the same list.
    // The overlay is not closed first.
    AddButton("OpenAllPopups", quarter, [this] { DevCommands::OpenAllScreens(*this, false); });
    AddButton("OpenAllPanels", quarter, [this] { DevCommands::OpenAllScreens(*this, true); });
    AddButton("Connection", quarter, DevCommands::LogConnection);
    // Both level buttons make the same pass over the levels; this one also logs the result of
    // each.
    AddButton("TryGetLevels", quarter, [] { DevCommands::LoadAllLevels(true); });
    AddButton("getLevels", quarter, [] { DevCommands::LoadAllLevels(false); });
    AddButton("Booster", quarter, ResetKite);
    AddButton("retryconnection", quarter, [] { The<NakamaManager>().StartInitialization(); });
    AddButton("wallet log", quarter, [] { The<CurrencyManager>().SyncWalletData(); });
    AddButton("CR SCORE", quarter, [] { The<NakamaManager>().UpdateTournamentScore(50); });
}

void DevTool::AddInfoSwitch() {
    // The field and the button are a quarter each, and the lone HideInfo button is a half. Either
    // way they take up half a row, so "Sync Data" and "AB group" on both sides still complete it.
    if (!showInfoLabel) AddField("infoTextSize", quarter, infoTextSize);
    AddButton(showInfoLabel ? "HideInfo" : "ShowInfo", showInfoLabel ? half : quarter, [this] {
        showInfoLabel = !showInfoLabel;
        // Rebuilding the page brings the caption and the size field in line with the flag. The
        // label itself is cleared, and started again if wanted, when the overlay closes.
        Show(DevToolStates::Testing);
    });
}

}  // namespace nelka
