#pragma once

#include "engine/Behaviour.h"
#include "home/menu/TurnQueue.h"
#include "home/tutorial/HideObjects.h"

namespace nelka {

class CameraSwipe;
class MenuTab;
class MenuTutorial;
class NewDialoguePresenter;
class RewardCascade;
class RewardFlights;

/// The menu scene, and the face that it shows to the features: its bars and play button, the reward cascade and its
/// flights, the tutorial. What the features put into the scene is listed in MenuContents.cpp.
class MainMenuUI : public Behaviour, public SingleInstance<MainMenuUI> {
public:
    MainMenuUI();

    /// For a popup that opens by itself: `action` runs after the curtain, the cascade, the tutorial, any dialogue or
    /// flight, and the popups that asked before it.
    void TakeTurn(const Owner& owner, std::function<void()> action) { turns.Add(owner, std::move(action)); }
    /// Nothing is open, moving, being paid or waiting for its turn.
    bool IsIdle() const { return IsCalm() && turns.IsEmpty(); }

    // The bars. The counters follow the wallet by themselves.

    void LoadMainMenu();
    void ShowLevel();
    void ShowRoomNumber();
    void TurnOnCompletedRoom() { completedRoomImage.SetActive(true); }
    void OnClickOpenLevelPanel();
    void OpenShop();
    void ShowRateus();
    /// What every button that leads to the next level says.
    static QString PlayButtonText();

    // Rewards

    /// After a level: pays out what it left pending, flight by flight, unless a restore is about to replace it all.
    void DisplayNewRewards();
    /// Pays everything that is pending, without a flight.
    void SaveUnsavedCurrencies();
    /// Ends the cascade's hold on the screen.
    void GoldenTileRewardDone();
    /// Only shows: credit the amount in `onComplete`.
    Task DisplayCoinAnimation(double animationLength, double instantiationDelay, int count, int amount,
                              std::function<void()> onComplete);
    /// Flies home, and so uses up, GameInitializer's pendingInfiniteMinutes and levelChestBundlesWon.
    Task DisplayLevelChestRewardAnimation(std::function<void()> onComplete = {});

    // The tutorial

    void DoTutorial(int index);
    void DoTutorialButWait(int index, double w8);
    /// The option panel's OK. It counts only in the step that asks for it.
    void ChooseTutorialOK();
    bool IsHidden(HideObjects group) const;

    const Button roomButton = Child<Button>("roomButton");

private:
    void Start() override;
    void BindBars();
    bool IsCalm() const;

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
    TurnQueue turns{[this] { return IsCalm(); }};
};

}  // namespace nelka
