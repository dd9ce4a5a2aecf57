#pragma once

#include <QString>
#include <functional>

#include "engine/Node.h"
#include "engine/Task.h"
#include "home/menu/MenuPanel.h"
#include "home/tutorial/HideObjects.h"

namespace nelka {

class Owner;
enum class BundleRewardType;

/// All that the features may ask of the menu scene: a turn for a popup, rewards flown home, the level's start, the
/// tutorial, and of its pages a list to keep still and a page to go to. The scene itself, its bars and its pager stay
/// its own (MenuPager.h has what its own pieces are handed).
class MenuPort {
public:
    /// The menu while it is the scene, or null.
    static MenuPort* Find();

    /// For a popup that opens by itself: `action` runs after the curtain, the cascade, the tutorial, any dialogue or
    /// flight, and the popups that asked before it.
    virtual void TakeTurn(const Owner& owner, std::function<void()> action) = 0;
    /// Nothing is open, moving, being paid or waiting for its turn.
    virtual bool IsIdle() const = 0;

    // Rewards flown home

    /// After a level: pays out what it left pending, flight by flight, unless a restore is about to replace it all.
    virtual void DisplayNewRewards() = 0;
    /// Pays everything that is pending, without a flight.
    virtual void SaveUnsavedCurrencies() = 0;
    /// The same, that much later, unless the menu has gone by then.
    virtual void SaveUnsavedCurrenciesAfter(double seconds) = 0;
    /// Ends the cascade's hold on the screen.
    virtual void GoldenTileRewardDone() = 0;
    /// Only shows: credit the amount in `onComplete`.
    virtual Task DisplayCoinAnimation(double animationLength, double instantiationDelay, int count, int amount,
                                      std::function<void()> onComplete) = 0;
    /// Flies home, and so uses up, GameInitializer's pendingInfiniteMinutes and levelChestBundlesWon.
    virtual Task DisplayLevelChestRewardAnimation(std::function<void()> onComplete) = 0;
    /// Where a reward of this type lands: its counter, or the play button.
    virtual Node HomeOf(BundleRewardType type) const = 0;

    // The level's start

    virtual void OnClickOpenLevelPanel() = 0;
    /// What every button that leads to the next level says.
    static QString PlayButtonText();
    virtual void ShowRateus() = 0;

    // The tutorial

    virtual void DoTutorial(int index) = 0;
    virtual void DoTutorialButWait(int index, double w8) = 0;
    /// The option panel's OK. It counts only in the step that asks for it.
    virtual void ChooseTutorialOK() = 0;
    virtual bool IsHidden(HideObjects group) const = 0;

    // The pages (MenuPanel). The pager's touch lock and swipe blockers are EventBroker's.

    /// A list that must not scroll while the pager is dragged.
    virtual void AddScrollView(Node list) = 0;
    /// Slides to a page as soon as the pager is free, as its tab does.
    virtual void ShowPage(int panel) = 0;
    /// Jumps to a page in the next frame, once the popup that asks has closed.
    virtual void JumpToPage(int panel) = 0;

protected:
    ~MenuPort() = default;
};

}  // namespace nelka
