/*
 * Starts the whole app on a prepared profile, waits for the main menu and checks how it handles
 * touch locks, swipes, pending rewards, popups, offers, ratings and uploads. Starting again inside
 * a test stands for a kill and a relaunch, so what the next start finds is what had been stored by
 * then. Rewards are planted as pending values on the game object, and coming home from a level
 * sets off the cascade that pays them. Waits are counted in frames or seconds of the test loop,
 * which the tests move on by hand.
 */
#include "core/EventBroker.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/startup/FirstRun.h"
#include "core/startup/GameInitializer.h"
#include "economy/energy/EnergyManager.h"
#include "economy/golden_reserve/Popup_GoldenReserve.h"
#include "economy/shop/Panel_Shop.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Time.h"
#include "home/menu/CameraSwipe.h"
#include "home/menu/MainMenuUI.h"
#include "home/notices/Popup_DCurrency.h"
#include "home/notices/Popup_RateUs.h"
#include "local_server/Steering.h"
#include "platform/store/DeviceStore.h"
#include "platform/store/ProfileFolder.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "support/AppTest.h"

namespace nelka {
namespace {

using testing::ElementsAre;

class MenuTest : public AppTest {
protected:
    // The first-run values have to be committed before SetUp starts the app, and the profile
    // object is gone by then.
    MenuTest() {
        ProfileFolder profile(folder.path());
        WriteFirstRunValues();
        profile.Commit();
    }

    void SetUp() override { StartAtHome(); }

    void StartAtHome() {
        Start();
        RunUntil([] { return MainMenuUI::Instance(); });
        // What the menu does on opening gets two seconds to play out before a test acts on it.
        loop.Run(2);
    }

    // Gives up after 3600 frames. A failed assert leaves only this function, so the calling test
    // still goes on with its next line.
    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 3600 && !condition(); ++frame) loop.Step();
        ASSERT_TRUE(condition());
    }

    // The rewards are displayed from the callback handed to the load, so pending values must be
    // set before this call. It returns when loading is over, while the cascade may still be
    // running.
    void ComeHomeFromALevel() {
        Game().loadScene(Scenes::MainMnu, true, {}, [] { Menu().DisplayNewRewards(); });
        RunUntil([] { return !Game().IsLoadingScene(); });
    }

    static void Tap(const Node& node) {
        for (const auto touch : {Display::Touch::Press, Display::Touch::Release})
            Display::Instance()->SendTouch(touch, node.ScreenPosition());
    }

    // The finger travels in eight equal steps, one a frame, so that the pager sees a movement and
    // not a jump: from x 900 to 200 a step is 87.5. The wait after the release lets the page come
    // to rest.
    void Drag(QPointF from, QPointF to) {
        Display::Instance()->SendTouch(Display::Touch::Press, from);
        for (int frame = 1; frame <= 8; ++frame) {
            loop.Step();
            Display::Instance()->SendTouch(Display::Touch::Move, from + (to - from) * frame / 8);
        }
        Display::Instance()->SendTouch(Display::Touch::Release, to);
        loop.Run(1.5);
    }

    static GameInitializer& Game() { return GameInitializer::Instance(); }
    static MainMenuUI& Menu() { return *MainMenuUI::Instance(); }
    static int Balance(CurrencyType type) { return ServiceLocator::Find<CurrencyManager>().GetCurrency(type); }
    // Gives 0 unless energy is infinite at the moment; otherwise the minutes left, rounded to the
    // nearest, so 1790 seconds count as 30.
    static int InfiniteMinutes() {
        const auto& energy = ServiceLocator::Find<EnergyManager>();
        if (energy.GetState() != EnergyState::Infinite) return 0;
        return qRound(double(DeviceClock::Now().secsTo(energy.GetFinishTime())) / 60);
    }
};

TEST_F(MenuTest, TouchLocksComeBackLateAndNeverGoBelowZero) {
    CameraSwipe& pager = *CameraSwipe::Instance();
    // One lock and two releases add up to -1. After 0.15 seconds the lock counts and the releases
    // do not yet; by 0.25 they have arrived and the count stops at 0.
    for (const int change : {1, -1, -1}) EventBroker::CallOnChangeTouch(change);
    pager.OnClickMenuTab(MenuPanel::clan);
    loop.Run(0.15);
    EXPECT_EQ(EventBroker::CallOnGetTouch(), 1);
    loop.Run(0.1);
    EXPECT_EQ(EventBroker::CallOnGetTouch(), 0);

    // The move has begun, and a blocker does not stop it.
    EXPECT_EQ(pager.currentIndex, MenuPanel::home);
    EventBroker::CallOnAddToSwipeBlockers("test");
    loop.Run(1);
    EXPECT_EQ(pager.currentIndex, MenuPanel::clan);
}

TEST_F(MenuTest, AVerticalDragOnTheAlbumLeavesALockThatAScreenHolds) {
    CameraSwipe& pager = *CameraSwipe::Instance();
    pager.ImmidiateMove(MenuPanel::album, false);
    loop.Run(0.5);
    Drag({540, 600}, {560, 1300});
    // The vertical drag must leave the lock on this page as it is. While it stands, the sideways
    // drag below turns no page.
    EXPECT_EQ(EventBroker::CallOnGetTouch(), 1);
    Drag({900, 900}, {200, 900});
    EXPECT_EQ(pager.currentIndex, MenuPanel::album);

    // Hands the lock back. Releases take effect late, hence the half second before the next drag.
    EventBroker::CallOnChangeTouch(-1);
    loop.Run(0.5);
    Drag({540, 600}, {560, 1300});
    Drag({900, 900}, {200, 900});
    EXPECT_EQ(pager.currentIndex, MenuPanel::room) << "a vertical drag ends its own hold of the pager";
}

TEST_F(MenuTest, AKillAtAnyMomentOfTheCascadePaysExactlyOnce) {
    bool ranToItsEnd = false;
    // Each round plants the same rewards and restarts the app a little later than the last one:
    // after 0.5, 1.1, 1.7 seconds and so on. The round that finds the menu idle is the last and
    // checks the balances without a restart.
    for (double moment = 0.5; !ranToItsEnd; moment += 0.6) {
        SCOPED_TRACE(moment);
        // Payments of earlier rounds stay in the balance, so a round compares with what it found
        // at its own beginning.
        const int coins = Balance(CurrencyType::COIN), diamonds = Balance(CurrencyType::DCURRENCY);
        const int minutes = InfiniteMinutes();
        Game().rewardedCoinLevel.Set(12);
        Game().rewardedCoinLevelChest.Set(50);
        Game().rewardedCoinLevelDailyPuzzle.Set(20);
        Game().rewardedDCurrency.Set(3);
        Game().earnedWinStreakCoins.Set(7);
        Game().pendingInfiniteMinutes.Set(30);
        Game().levelChestBundlesWon.CreatePowerupPack(1, Powerups::Undo);
        ComeHomeFromALevel();
        loop.Run(moment);

        // This has to be asked before the restart, because StartAtHome brings up a menu with a
        // state of its own.
        ranToItsEnd = Menu().IsIdle();
        if (!ranToItsEnd) StartAtHome();
        // Ends the test if the cascade never comes to rest, as the loop has no other limit.
        ASSERT_LT(moment, 15);
        // The four coin rewards together: 12 + 50 + 20 + 7 = 89. A reward lost in the kill gives
        // less, one paid again after it gives more.
        EXPECT_EQ(Balance(CurrencyType::COIN), coins + 89);
        EXPECT_EQ(Balance(CurrencyType::DCURRENCY), diamonds + 3);
        EXPECT_NEAR(InfiniteMinutes(), minutes + 30, 1);
    }
}

TEST_F(MenuTest, EventCoinsAreLeftByTheCascadeAndPaidAtTheNextStart) {
    const int coins = Balance(CurrencyType::COIN);
    // The amounts fill different decimal places, 1 + 20 + 300 + 4000 = 4321, so a wrong sum shows
    // which was missed or doubled: 4341 would mean that the 20 was paid twice.
    Game().earnedKoiFishCoins.Set(1);
    Game().rewardedChallenge.Set(20);
    Game().rewardedCoinLeaderboard.Set(300);
    Game().earnedTavoPassCoins.Set(4000);
    ComeHomeFromALevel();
    RunUntil([] { return Menu().IsIdle(); });
    EXPECT_EQ(Balance(CurrencyType::COIN), coins);

    StartAtHome();
    // A second start would pay again if the first had not cleared the pending amounts.
    StartAtHome();
    EXPECT_EQ(Balance(CurrencyType::COIN), coins + 4321);
}

TEST_F(MenuTest, PopupsTakeTheirTurnsAfterTheCascadeAndOneAnother) {
    Game().rewardedCoinLevel.Set(10);
    ComeHomeFromALevel();
    QStringList turns;
    Weak<Overlay> first;
    Menu().TakeTurn(Menu(), [&] {
        // Noting the pending coins proves the order: 0 means the cascade had dealt with the 10
        // coins before this turn began.
        turns << QString("first, %1 pending").arg(Game().rewardedCoinLevel.Get());
        first = OpenOverlay<Popup_DCurrency>();
    });
    // This owner is a temporary and dies with the statement, so its turn has to be passed over
    // without holding up the next.
    Menu().TakeTurn(Owner(), [&] { turns << "lapsed"; });
    Menu().TakeTurn(Menu(), [&] { turns << "second"; });

    loop.Run(10);
    // The popup of the first turn is still open after ten seconds, and the second turn waits until
    // it is closed.
    ASSERT_THAT(turns, ElementsAre("first, 0 pending"));
    first->Close();
    loop.Run(2);
    EXPECT_THAT(turns, ElementsAre("first, 0 pending", "second"));
}

TEST_F(MenuTest, TheGoldenReserveOpensByItselfHalfASecondAfterItShows) {
    DeviceStore::Save(SaveAndLoadData::levelProgressID, 20);
    DeviceStore::Save("GOLDEN_RESERVE_VALUE", 350);
    loop.Step();
    settings.market = Market::GooglePlay;
    settings.inIran = true;
    StartAtHome();
    loop.Run(5);
    // Clears away what the start itself opened, so that the popup awaited below comes from the
    // menu loaded next.
    ClientCoordinator::Instance()->Clear();
    loop.Run(1);
    Game().showGoldReserve = true;  // as a start with enough in the reserve leaves it
    // Kept for comparison only and not dereferenced after the load: the new menu is there once the
    // instance is neither null nor this one.
    const MainMenuUI* const before = MainMenuUI::Instance();
    Game().loadScene(Scenes::MainMnu, false, {}, {});
    RunUntil([&] { return MainMenuUI::Instance() && MainMenuUI::Instance() != before; });
    const double shown = Time::RealTime();
    RunUntil([] { return dynamic_cast<Popup_GoldenReserve*>(ClientCoordinator::Instance()->GetFocusedOverlay()); });
    EXPECT_NEAR(Time::RealTime() - shown, 0.5, 0.05);
}

TEST_F(MenuTest, AMarketWithoutPurchasesOffersNothingAndItsShopIsComingSoon) {
    DeviceStore::Save(SaveAndLoadData::levelProgressID, 20);
    loop.Step();
    // The market is the same in both rounds; inIran alone decides whether it sells. Both are set
    // before the start that has to take them into account.
    for (const bool sells : {true, false}) {
        settings.market = Market::GooglePlay;
        settings.inIran = sells;
        StartAtHome();
        EXPECT_EQ(Menu().node.Find("goldenReserveButton").IsActive(), sells);
        EXPECT_EQ(Menu().node.Find("WelcomeOfferButton").IsActive(), sells);

        ClientCoordinator::Instance()->Clear();
        const Node shop = OpenOverlayOnTop<Panel_Shop>().node;
        loop.Run(1);
        EXPECT_EQ(shop.Find("buyButton").IsActive(), sells);
        EXPECT_EQ(shop.Find("comingSoonPanel").IsActive(), !sells);
    }
}

TEST_F(MenuTest, OnlyAGoodRatingEndsTheAsking) {
    // Without a star the popup stays open, three stars close it without counting as rated, and
    // four settle the matter. The good rating has to come last, because it puts an end to the
    // asking.
    const struct {
        int stars;
        bool stays, isRated;
    } cases[] = {{0, true, false}, {3, false, false}, {4, false, true}};
    for (const auto& [stars, stays, isRated] : cases) {
        SCOPED_TRACE(stars);
        ClientCoordinator::Instance()->Clear();
        Menu().ShowRateus();
        loop.Run(1);
        const Weak<Overlay> popup = ClientCoordinator::Instance()->GetFocusedOverlay();
        // Stars count from one and the nodes from zero: three stars tap node 2.
        if (stars > 0) Tap(popup->node.FindAll("star")[stars - 1]);
        Tap(popup->node.Find("submitButton"));
        loop.Run(4);
        EXPECT_EQ(bool(popup), stays);
        EXPECT_EQ(Popup_RateUs::HasRated(), isRated);
    }
    Menu().ShowRateus();
    EXPECT_TRUE(ClientCoordinator::Instance()->IsIdle());
}

TEST_F(MenuTest, AFailedUploadAnswersOnceAndIsRetriedEverMoreSlowly) {
    const QString upload = "write:save_progress/player_progress";
    CallTimes(upload);
    server.Steer().Fail(upload);
    QStringList answers;
    ServiceLocator::Find<PimloSave>().SyncImmidiately([&] { answers << "saved"; }, [&] { answers << "failed"; });
    loop.Run(3);
    server.Steer().Heal();
    // Leaves ample time for more retries after the server has healed. The count of four below
    // shows that they stop once a call succeeds.
    loop.Run(20);

    const std::vector<double> times = CallTimes(upload);
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[3] - times[2], 1.44, 0.1);
    // The caller was told of the failure at once, so the later success of a retry must not be
    // answered as well.
    EXPECT_THAT(answers, ElementsAre("failed"));
}

}  // namespace
}  // namespace nelka
