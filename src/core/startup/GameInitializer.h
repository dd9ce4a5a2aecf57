#pragma once

#include <vector>

#include "core/MonoBehavourHelper.h"
#include "core/scenes/SceneLoader.h"
#include "core/startup/GameData.h"
#include "core/startup/StoredCounter.h"
#include "economy/rewards/RewardBundle.h"

namespace nelka {

enum class GameStates { Start, Menu, InGame };

/// The start-up object. It outlives every scene, so it carries what features hand to one another across scene loads:
/// the root configuration, the game state, the tutorial's place and the rewards that wait for the main menu.
class GameInitializer : public Owner {
public:
    /// Writing records the step that was shown. Reading gives the current step: the menu's tutorial relies on that.
    class LastPlayedTutorial {
    public:
        int Get() const { return Instance().tutorialToPlay.Get(); }
        void Set(int step) { shown.Set(step); }

    private:
        StoredCounter shown{StoredCounter::Synced, "_lastPlayedTutorial", -1};
    };

    explicit GameInitializer(GameData configuration);
    ~GameInitializer() override;
    static GameInitializer& Instance();

    // The start-up, step by step. Each leads to the next; an update notice holds it up until it is closed.
    void OnServicesRegistered();
    void ProcessGameVersion();
    void CheckData();

    /// Changes the scene, behind the curtain if `showLoading`. The callbacks outlive the scene that asked (see
    /// SceneLoader::Load).
    void loadScene(Scenes sceneId, bool showLoading, std::function<void(double)> onLoading = {},
                   std::function<void()> Oncomplete = {}, std::function<void()> onMade = {}) {
        sceneLoader.Load(sceneId, showLoading, std::move(onLoading), std::move(Oncomplete), std::move(onMade));
    }
    /// The last scene whose load has completed.
    Scenes aciveScene() const { return sceneLoader.ActiveScene(); }
    bool IsLoadingScene() const { return sceneLoader.IsLoading(); }

    void ChangeGameState(GameStates newGameState) { currentGameState = newGameState; }

    const GameData gameData;
    const int lastRoomIndex = gameData.lastRoomIndex;
    const int lastLevelIndex = gameData.lastLevelIndex;
    const int levelCount = lastLevelIndex + 1;

    GameStates currentGameState = GameStates::Menu;
    /// Whether purchases are offered on this device.
    bool hasPurchase = true;

    StoredCounter tutorialToPlay{StoredCounter::Synced, "_tutorialToPlay", -1};
    LastPlayedTutorial lastPlayedTutorial;

    // What the main menu may show once in this run.
    bool showRoom1Intro = false;
    bool showGoldReserve = false;
    bool showSpecialOffer = false;

    // Rewards are parked here until the main menu credits them, so an interrupted run loses none.
    StoredCounter rewardedCoinLevel{StoredCounter::Synced, "_rewardedCoin"};
    StoredCounter rewardedCoinLevelDailyPuzzle{StoredCounter::Synced, "_rewardedCoinDailyPuzzle"};
    StoredCounter rewardedCoinLevelChest{StoredCounter::Synced, "_rewardedCoinLevelChest"};
    StoredCounter rewardedChallenge{StoredCounter::Synced, "_rewardedCoinChallenge"};
    StoredCounter rewardedCoinLeaderboard{StoredCounter::Synced, "_rewardedCoinLeaderboard"};
    StoredCounter rewardedDCurrency{StoredCounter::Synced, "_rewardedDCurrency"};
    StoredCounter earnedGoldenTiles{StoredCounter::Device, "_earnedGoldenTiles"};
    StoredCounter earnedWinStreakCoins{StoredCounter::Device, "_earnedWinStreakCoins"};
    StoredCounter earnedKoiFishCoins{StoredCounter::Device, "_earnedKoiFishCoins"};
    StoredCounter earnedTavoPassCoins{StoredCounter::Device, "_earnedTavoPassCoins"};
    /// Won minutes of infinite hearts, which begin when their icon lands on the heart.
    StoredCounter pendingInfiniteMinutes{StoredCounter::Device, "_pendingInfiniteMinutes"};

    /// The pictures of what the last journey chest unlocked, until the main menu has shown them.
    std::vector<QString> NewUnlockedTiles;
    std::vector<QString> NewUnlockedBackgrounds;
    /// What chests have given since the main menu last showed it.
    RewardBundle levelChestBundlesWon;

    /// Raised to have the game start over from its first scene, with every service new, as after an account restore.
    Event<> restartRequested;

private:
    void LoadFirstScene();
    static void OnMenuIsMade();
    void OnMenuIsUp();

    MonoBehavourHelper taskHost;
    SceneLoader sceneLoader;
};

}  // namespace nelka
