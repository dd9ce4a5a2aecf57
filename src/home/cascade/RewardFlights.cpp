/*
 * Flies coins, diamonds, golden tiles, chest prizes and unlocks to their places on the home
 * screen. Amounts come from the caller or from fields of GameInitializer, and the lists of chest
 * prizes and unlocks are emptied as they are taken. Every flight is awaited inside Count, whose
 * counter feeds IsFlying, so other code can tell when the screen has settled.
 */
#include "home/cascade/RewardFlights.h"

#include "core/startup/GameInitializer.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/display/RewardFlight.h"
#include "economy/wallet/CurrencyCounter.h"
#include "home/cascade/PendingRewards.h"

namespace nelka {

RewardFlights::RewardFlights(Node heartsHome)
    : coinCounter(Child<CurrencyCounter>("coinCounter", CurrencyType::COIN)),
      diamondCounter(Child<CurrencyCounter>("diamondCounter", CurrencyType::DCURRENCY)),
      heartsHome(std::move(heartsHome)) {}

Task RewardFlights::DisplayCoin(int amount, int count, double animationLength, double instantiationDelay) {
    co_await Count(coinCounter.FlyIn(amount, count, animationLength, instantiationDelay));
}

Task RewardFlights::DisplayDCurrency() {
    co_await Count(diamondCounter.FlyIn(GameInitializer::Instance().rewardedDCurrency.Get(), 1));
}

Task RewardFlights::DisplayGoldenTile() {
    const int earned = GameInitializer::Instance().earnedGoldenTiles.Get();
    const Node goldenTileIcon = track.Find("goldenTileIcon");
    // With nothing earned or the icon inactive, the task ends before Fly and flightCount stays
    // untouched.
    if (earned <= 0 || !goldenTileIcon.IsActive()) co_return;
    co_await Fly({.picture = "rewards/golden_tile", .caption = Extention::ToFixFarsi(earned), .to = goldenTileIcon});
}

Task RewardFlights::DesplayLevelChestRewards() {
    GameInitializer& game = GameInitializer::Instance();
    // Taken and emptied before the first suspension, so a second call during these flights finds
    // no packs to show again. The local copy also keeps the packs alive while the loop below
    // waits.
    const RewardBundle won = std::exchange(game.levelChestBundlesWon, {});
    if (const int minutes = game.pendingInfiniteMinutes.Get(); minutes > 0) {
        co_await Fly({.picture = RewardData::GetInfiniteEnergyIcon(),
                      .caption = RewardAmountText({BundleRewardType::InfiniteEnergy, minutes}),
                      .to = heartsHome});
        // Reached only once the flight has landed. The minutes above were merely read, so until
        // then they are still pending.
        PendingRewards::PayInfiniteHearts();
    }
    for (const PowerupPack& pack : won._powerupPacks) {
        const BundleReward reward{RewardTypeOf(pack.type, pack.isLimitedTime), pack.amount};
        co_await Fly(
            {.picture = RewardData::GetIcon(reward.type), .caption = RewardAmountText(reward), .to = playButton});
    }
}

Task RewardFlights::DesplayJourneyChestReward() {
    GameInitializer& game = GameInitializer::Instance();
    // Both lists are taken before the first flight. Anything unlocked while these fly stays in
    // GameInitializer for the next call.
    const std::vector<QString> faces = std::exchange(game.NewUnlockedTiles, {});
    const std::vector<QString> backgrounds = std::exchange(game.NewUnlockedBackgrounds, {});
    for (const QString& face : faces) co_await FlyUnlock(face, "کاشی تازه", 2.2);
    for (const QString& background : backgrounds) co_await FlyUnlock(background, "منظره‌ی تازه", 4.5);
}

// Every type other than coins and infinite energy, such as the power-ups, belongs to the play
// button.
Node RewardFlights::HomeOf(BundleRewardType type) const {
    if (type == BundleRewardType::Coin) return coinCounter.icon;
    if (type == BundleRewardType::InfiniteEnergy) return heartsHome;
    return playButton;
}

// The strings are taken by value because the coroutine's frame must own them across its
// suspensions.
Task RewardFlights::FlyUnlock(QString picture, QString caption, double popScale) {
    co_await Fly({.picture = picture,
                  .caption = caption,
                  .to = playButton,
                  .popScale = popScale,
                  .templateName = "FlyingUnlock"});
}

Task RewardFlights::Fly(RewardFlight flight) {
    co_await Count(FlyRewards(*this, std::move(flight)));
}

Task RewardFlights::Count(Task flight) {
    // A number rather than a flag, because flights may overlap: two at once count 2, and IsFlying
    // stays true until the second has ended too.
    ++flightCount;
    co_await flight;
    --flightCount;
}

}  // namespace nelka
