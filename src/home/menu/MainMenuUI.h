/*
 * Stands behind both menu interfaces: features reach it as a MenuPort, its own pieces as a
 * MenuPager. Whatever wants to open by itself goes through one TurnQueue, which runs an action
 * only after IsCalm has held for a while. Requests for a page come down to two moves, a slide
 * through OnClickMenuTab and a jump through ImmidiateMove. Labels and buttons are found as
 * children during construction, while the larger pieces are held by reference and so must be bound
 * in the constructor's initialisers.
 */
#pragma once

#include "engine/Behaviour.h"
#include "home/menu/MenuPager.h"
#include "home/menu/TurnQueue.h"

namespace nelka {

class CameraSwipe;
class MenuTab;
class MenuTutorial;
class NewDialoguePresenter;
class RewardCascade;
class RewardFlights;

/// The menu scene: its bars and play button, the pager, the reward cascade and its flights, the tutorial. It shows
/// the features only its port, and its own pieces its pager; what they put into the scene is listed in
/// MenuContents.cpp.
class MainMenuUI : public Behaviour, public SingleInstance<MainMenuUI>, public MenuPager {
public:
    MainMenuUI();

    // Even in a calm menu the action does not run inside this call: the queue waits at least a
    // frame first.
    void TakeTurn(const Owner& owner, std::function<void()> action) override { turns.Add(owner, std::move(action)); }
    // A turn that is still waiting shows nothing on the screen, so IsCalm alone would miss it. A
    // turn leaves the queue just before it runs, and from then on only IsCalm can tell.
    bool IsIdle() const override { return IsCalm() && turns.IsEmpty(); }

    void DisplayNewRewards() override;
    void SaveUnsavedCurrencies() override;
    void SaveUnsavedCurrenciesAfter(double seconds) override;
    void GoldenTileRewardDone() override;
    Task DisplayCoinAnimation(double animationLength, double instantiationDelay, int count, int amount,
                              std::function<void()> onComplete) override;
    Task DisplayLevelChestRewardAnimation(std::function<void()> onComplete = {}) override;
    Node HomeOf(BundleRewardType type) const override;

    void OnClickOpenLevelPanel() override;
    void ShowRateus() override;

    void DoTutorial(int index) override;
    void DoTutorialButWait(int index, double w8) override;
    void ChooseTutorialOK() override;
    bool IsHidden(HideObjects group) const override;

    void AddScrollView(Node list) override;
    void ShowPage(int panel) override { OnClickMenuTab(panel); }
    // Passing true asks for the jump a frame later, which releases its own touch lock. With false
    // the lock would be left for the caller to release.
    void JumpToPage(int panel) override { ImmidiateMove(panel, true); }

    int CurrentPanel() const override;
    void OnClickMenuTab(int panel) override;
    void ImmidiateMove(int panel, bool shouldWait) override;
    Event<int>& Arrived() override;
    Event<QPointF>& RoomTapped() override;
    Event<>& RoomVisited() override;

    void ShowRoomNumber() override;
    void TurnOnCompletedRoom() override { completedRoomImage.SetActive(true); }

private:
    void Start() override;
    void BindBars();
    void LoadMainMenu();
    void ShowLevel();
    void OpenShop();
    // Must not ask whether `turns` is empty: a waiting turn would then keep the menu from being
    // calm, and the queue would never serve it.
    bool IsCalm() const;

    const Button roomButton = Child<Button>("roomButton");
    const Button playButton = Child<Button>("playButton");
    const Label levelText = Child<Label>("levelText");
    const Label roomText = Child<Label>("roomText");
    const Node comingSoonLevel = Child<Node>("comingSoonLevel");
    const Node comingSoonRoom = Child<Node>("comingSoonRoom");
    const Node completedRoomImage = Child<Node>("completedRoomImage");

    MenuTab& menuTab;
    CameraSwipe& cameraSwipe;
    RewardFlights& flights;
    RewardCascade& cascade;
    MenuTutorial& tutorial;
    NewDialoguePresenter& dialoguePresenter;
    // Declared last, so it is destroyed first, while the members declared above it still exist.
    // The lambda holds `this`, which ties the queue to this one object.
    TurnQueue turns{[this] { return IsCalm(); }};
};

}  // namespace nelka
