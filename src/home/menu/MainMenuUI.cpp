/*
 * Builds the home screen from its parts and is the door through which other code reaches them. The
 * constructor creates pager, flights, cascade, tutorial and dialogue, wires the buttons and places
 * the pages. After that most methods pass a call on to one of these parts. The level and room
 * labels are worked out here from the saved progress.
 */
#include "home/menu/MainMenuUI.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/settings/Popup_SettingsUI.h"
#include "core/startup/GameInitializer.h"
#include "economy/double_reward/DoublingRewardUi.h"
#include "economy/energy/EnergyManager.h"
#include "economy/shop/Panel_Shop.h"
#include "home/cascade/PendingRewards.h"
#include "home/cascade/RewardCascade.h"
#include "home/cascade/RewardFlights.h"
#include "home/dialogue/NewDialoguePresenter.h"
#include "home/menu/CameraSwipe.h"
#include "home/menu/MenuContents.h"
#include "home/menu/MenuTab.h"
#include "home/notices/Popup_DCurrency.h"
#include "home/notices/Popup_RateUs.h"
#include "home/tutorial/MenuTutorial.h"
#include "play/flow/LevelLoss.h"
#include "play/level/LevelInfo.h"
#include "play/start/PopUp_BubbleStartLevel.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

using Extention::ToFixFarsi;

// Some parts are handed to others: the pager needs the tabs, the cascade needs the flights, and
// the flights need the node that PlaceEnergyBar returns. Each must exist before the part that uses
// it.
MainMenuUI::MainMenuUI()
    : menuTab(Child<MenuTab>("menuTab")),
      cameraSwipe(Child<CameraSwipe>("pager", menuTab)),
      flights(Attach<RewardFlights>(node, PlaceEnergyBar(Child<Node>("energySlot")))),
      cascade(Attach<RewardCascade>(node, flights)),
      tutorial(Attach<MenuTutorial>(node, *this)),
      dialoguePresenter(Instantiate<NewDialoguePresenter>(Display::LayerNode(Layer::Overlays))) {
    GameInitializer::Instance().ChangeGameState(GameStates::Menu);
    LevelLoss::BookAbandoned();
    BindBars();
    LoadMainMenu();
    PlaceMenuContents(*this, {.backdrop = Child<Node>("backdrop"),
                              .albumPage = Child<Node>("albumPage"),
                              .roomPage = Child<Node>("roomPage"),
                              .clanPage = Child<Node>("clanPage"),
                              .leaderboardPage = Child<Node>("leaderboardPage"),
                              .foreground = Child<Node>("foreground"),
                              .profile = Child<Node>("profile"),
                              .track = Child<Node>("track"),
                              .eventRail = Child<Node>("eventRail"),
                              .offerRail = Child<Node>("offerRail"),
                              .roomButton = roomButton});
}

void MainMenuUI::BindBars() {
    Child<DoublingRewardUi>("doubleRewardBadge");
    Child<Popup_SettingsUI>("settingsButton");
    const auto bind = [this](const char* name, std::function<void()> action) {
        // The action is copied into the handler, because bind's parameter is gone long before the
        // first click.
        Child<Button>(name).OnClick(*this, [action] {
            AudioManager::PlaySound_Tap();
            action();
        });
    };
    bind("playButton", [this] {
        // The tutorial hears of the tap first; opening the popup afterwards reads
        // levePanelTutorial from it.
        tutorial.ClickPlayButtonOK();
        OnClickOpenLevelPanel();
    });
    bind("coinCounter", [this] { OpenShop(); });
    bind("shopButton", [this] { OpenShop(); });
    bind("diamondCounter", [] { OpenOverlay<Popup_DCurrency>(); });

    EventBroker::OnHideTabButtons.Add(*this, [this] { node.Set("tabsAway", true); });
    EventBroker::OnShowTabButtons.Add(*this, [this] { node.Set("tabsAway", false); });
    EventBroker::OnHideTopButtons.Add(*this, [this] { node.Set("topAway", true); });
    EventBroker::OnShowTopButtons.Add(*this, [this] { node.Set("topAway", false); });
}

// The tutorial was handed a menu still under construction, so it resumes here and not in the
// constructor.
void MainMenuUI::Start() {
    tutorial.Resume();
}

// True only when nothing at all is going on: no overlay, scene change, lock, slide, flight or
// dialogue. As touch locks are given back with a delay, the menu becomes calm a moment after a
// screen has released its own.
bool MainMenuUI::IsCalm() const {
    return ClientCoordinator::Instance()->IsIdle() && !GameInitializer::Instance().IsLoadingScene() &&
           EventBroker::CallOnGetSwipeBlockerCount() == 0 && EventBroker::CallOnGetTouch() == 0 &&
           cameraSwipe.IsStill() && !flights.IsFlying() && !dialoguePresenter.IsPlaying();
}

void MainMenuUI::LoadMainMenu() {
    ShowLevel();
    ShowRoomNumber();
}

MenuPort* MenuPort::Find() {
    return MainMenuUI::Instance();
}

QString MenuPort::PlayButtonText() {
    const int index = SaveAndLoadData::LevelIndex();
    const int last = GameInitializer::Instance().lastLevelIndex;
    // Past the last level the number stops at last + 2. With last = 99, index 41 shows 42, while
    // index 100 and anything above it show 101.
    return index > last ? ToFixFarsi(last + 2) + ToFixFarsi("  مرحله ") : ToFixFarsi(index + 1) + ToFixFarsi("مرحله ");
}

void MainMenuUI::ShowLevel() {
    const int index = SaveAndLoadData::LevelIndex();
    const bool hasLevel = index <= GameInitializer::Instance().lastLevelIndex;
    levelText.SetText(PlayButtonText());
    // DifficultyOf is asked only about levels that exist; beyond the last one EASY stands in.
    playButton.Set("difficulty", int(hasLevel ? LevelInfo::DifficultyOf(index) : Difficulty::EASY));
    playButton.SetInteractable(hasLevel);
    comingSoonLevel.SetActive(!hasLevel);
}

void MainMenuUI::ShowRoomNumber() {
    const int room = PimloSave::Load(SaveAndLoadData::roomIndexID, 0);
    // The default of -1 matches no room, so a new save starts with room 0 unfinished. Completion
    // counts only for the current room: a saved 2 means nothing once the player is in room 3.
    const bool isCompleted = PimloSave::Load(SaveAndLoadData::roomCompleted, -1) == room;
    const bool isHouseDone = isCompleted && room == GameInitializer::Instance().lastRoomIndex;
    // Shaping keeps the word's leading blanks inside its own run, on the far side of the word: this one parts it
    // from the number, which would otherwise touch it.
    roomText.SetText(ToFixFarsi(room + 1) + " " + ToFixFarsi("  اتاق"));
    completedRoomImage.SetActive(isCompleted);
    comingSoonRoom.SetActive(isHouseDone);
    // With the last room completed there is nothing left to open, so the button goes dead.
    roomButton.SetInteractable(!isHouseDone);
}

void MainMenuUI::OnClickOpenLevelPanel() {
    PopUp_BubbleStartLevel::Open(tutorial.levePanelTutorial);
}

void MainMenuUI::OpenShop() {
    OpenOverlay<Panel_Shop>();
}

void MainMenuUI::ShowRateus() {
    if (!Popup_RateUs::HasRated()) OpenOverlay<Popup_RateUs>();
}

void MainMenuUI::DisplayNewRewards() {
    // While a save is due to be restored, the cascade does not begin.
    if (!ServiceLocator::Find<PimloSave>().ShouldRestoreData()) cascade.Begin();
}

void MainMenuUI::SaveUnsavedCurrencies() {
    if (!ServiceLocator::Find<PimloSave>().IsRestoring()) PendingRewards::PayAll();
}

void MainMenuUI::SaveUnsavedCurrenciesAfter(double seconds) {
    // Whether a restore is running is checked when the time is up, not when the delay is set.
    After(seconds, [this] { SaveUnsavedCurrencies(); });
}

void MainMenuUI::GoldenTileRewardDone() {
    cascade.Unlock();
}

Task MainMenuUI::DisplayCoinAnimation(double animationLength, double instantiationDelay, int count, int amount,
                                      std::function<void()> onComplete) {
    // The order of arguments differs from this method's own: amount and count come first here, the
    // times last. Numbers convert silently, so a mix-up would still compile.
    co_await flights.DisplayCoin(amount, count, animationLength, instantiationDelay);
    // An empty std::function throws when called, hence the check.
    if (onComplete) onComplete();
}

Task MainMenuUI::DisplayLevelChestRewardAnimation(std::function<void()> onComplete) {
    // The infinite hearts have been granted by the time the callback runs.
    co_await flights.DesplayLevelChestRewards();
    if (onComplete) onComplete();
}

Node MainMenuUI::HomeOf(BundleRewardType type) const {
    return flights.HomeOf(type);
}

void MainMenuUI::DoTutorial(int index) {
    tutorial.DoTutorial(index);
}

void MainMenuUI::DoTutorialButWait(int index, double w8) {
    After(w8, [this, index] { DoTutorial(index); });
}

void MainMenuUI::ChooseTutorialOK() {
    tutorial.ChooseTutorialOK();
}

bool MainMenuUI::IsHidden(HideObjects group) const {
    return tutorial.IsHidden(group);
}

void MainMenuUI::AddScrollView(Node list) {
    // Lists registered here stop scrolling while the pager is dragged.
    cameraSwipe.scrollViews.push_back(list);
}

int MainMenuUI::CurrentPanel() const {
    // During a slide this is still the panel being left.
    return cameraSwipe.currentIndex;
}

void MainMenuUI::OnClickMenuTab(int panel) {
    // The pager remembers one tab, so a second press before it is free replaces the first.
    cameraSwipe.OnClickMenuTab(panel);
}

void MainMenuUI::ImmidiateMove(int panel, bool shouldWait) {
    // Without shouldWait the jump leaves a touch lock behind, which the caller must release.
    cameraSwipe.ImmidiateMove(panel, shouldWait);
}

Event<int>& MainMenuUI::Arrived() {
    // This is the pager's own event, raised after lock changes too, so listeners must bear hearing
    // the same panel again.
    return cameraSwipe.arrived;
}

Event<QPointF>& MainMenuUI::RoomTapped() {
    return cameraSwipe.roomTapped;
}

Event<>& MainMenuUI::RoomVisited() {
    return menuTab.roomVisited;
}

}  // namespace nelka
