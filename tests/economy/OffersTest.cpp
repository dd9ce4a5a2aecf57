/*
 * Covers which offers are on sale and when, how claims and purchases use them up, and whether the
 * shipped offer content is complete. The scheduler tests fill a schedule with windows placed
 * around the current time, build a manager from it and move the clock. Claims outlive the manager,
 * so building it anew stands for the next run of the game. The content tests at the end load the
 * real data instead and hold it to rules that the popups and the scheduler rely on.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/time/CountDown.h"
#include "economy/offers/OfferChain.h"
#include "economy/offers/OffersEventManager.h"
#include "engine/Art.h"
#include "engine/Assets.h"
#include "engine/Persian.h"
#include "engine/Time.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using Kind = OfferPanelType;
using testing::ElementsAre;
using testing::IsEmpty;

class Offers : public EconomyTest {
protected:
    /// Its days count from now. The higher a kind's number, the dearer it is.
    static OffersEventData Window(Kind kind, int fromDay = -1, int toDay = 9) {
        // The start day is part of the id, so two windows of one kind keep separate counts as long
        // as they start on different days.
        const QString id = EnumName(kind) + QString::number(fromDay);
        OffersEventData offer{.offerPanelType = kind,
                              .avalibleNumber = AllowedCompletions(kind),
                              .avalibleNumberKey = "COUNT-" + id,
                              .EventsPanelSavingUniqID = id};
        offer.startDate.SetDate(DeviceClock::Now().addDays(fromDay));
        offer.endDate.SetDate(DeviceClock::Now().addDays(toDay));
        return offer;
    }

    /// Starts the scheduler anew, as a new run does.
    std::vector<Kind> ActiveAtStart() {
        // Cleared first because a test may call this several times, and the prices would pile up.
        // Each kind's own number serves as its price, which makes the expected order predictable.
        data._offerPrices.clear();
        for (const Kind kind : EnumValues<Kind>()) data._offerPrices.push_back({kind, int(kind)});
        // Replaces the manager, and with it the list it had built; stored claims stay.
        offers.emplace(data);
        return Active();
    }

    std::vector<Kind> Active() {
        std::vector<Kind> kinds;
        for (const OffersEventData& offer : offers->GetActivePanels()) kinds.push_back(offer.offerPanelType);
        return kinds;
    }

    OfferData data;
    std::optional<OffersEventManager> offers;
};

TEST_F(Offers, TheFirstThreeOpenWindowsAreShownDearestFirst) {
    // February 30 is no date, so this window must be skipped rather than moved to a nearby day.
    OffersEventData noSuchDay = Window(Kind::Popup_SpecialOffer);
    noSuchDay.startDate = {2020, 2, 30};
    data._offersEventData = {noSuchDay,
                             Window(Kind::Popup_Buy1Get2, -5, -1),
                             Window(Kind::Popup_OneTimeOffer),
                             Window(Kind::Popup_Fly),
                             Window(Kind::Popup_MultipleOffers),
                             Window(Kind::Popup_Dizi),
                             Window(Kind::Popup_OnePackOffer, 1),
                             Window(Kind::Popup_Buy1Get2, 2)};
    // Four windows are open, and the first three in the schedule are taken before sorting by
    // price. Dizi comes fourth and is left out although it is dearer than Fly.
    EXPECT_THAT(ActiveAtStart(), ElementsAre(Kind::Popup_Fly, Kind::Popup_OneTimeOffer, Kind::Popup_MultipleOffers));
    // Of the two windows still to come, the one starting in 1 day is nearer than the one starting
    // in 2.
    EXPECT_EQ(offers->NextOffer()->offerPanelType, Kind::Popup_OnePackOffer);

    // Ten days on, every window has ended, the last of them on day 9. The list stays as built, so
    // whoever shows an entry has to ask IsOnSale as well.
    PassMinutes(10 * 24 * 60);
    EXPECT_EQ(Active().size(), 3u) << "the list holds for the run";
    EXPECT_FALSE(OffersEventManager::IsOnSale(offers->GetActivePanels().front()));
    EXPECT_EQ(offers->NextOffer(), nullptr);
}

TEST_F(Offers, WelcomeOffersPushScheduledOnesOutForThreeDays) {
    data._offersEventData = {Window(Kind::Popup_Dizi), Window(Kind::Popup_Fly)};
    data._welcomeOffersEventData = {Window(Kind::WelcomeOffer), Window(Kind::WelcomeRolling)};
    // Both welcome offers get a place, which leaves one of the three for the schedule: Fly keeps
    // it and Dizi goes.
    EXPECT_THAT(ActiveAtStart(), ElementsAre(Kind::Popup_Fly, Kind::WelcomeRolling, Kind::WelcomeOffer));

    offers->OfferClaimAllRewardKey(Kind::WelcomeOffer, 1);
    // One minute short of three days the unclaimed welcome offer still shows, and the claimed one
    // has made room for Dizi. Two minutes later the limit has passed, although the window itself
    // runs for nine days.
    PassMinutes(3 * 24 * 60 - 1);
    EXPECT_THAT(ActiveAtStart(), ElementsAre(Kind::Popup_Dizi, Kind::Popup_Fly, Kind::WelcomeRolling));
    PassMinutes(2);
    EXPECT_THAT(ActiveAtStart(), ElementsAre(Kind::Popup_Dizi, Kind::Popup_Fly));
}

TEST_F(Offers, AWindowIsUsedUpAtOrBeyondItsLimitAndTheNextStartsAfresh) {
    constexpr Kind kind = Kind::Popup_OnePackOffer;
    data._offersEventData = {Window(kind, -1, 1), Window(kind, 1, 3)};
    ActiveAtStart();
    offers->OfferClaimAllRewardKey(kind, 2);
    EXPECT_THAT(ActiveAtStart(), ElementsAre(kind));
    EXPECT_EQ(offers->OffersAvaliablty(kind), 2);
    // Jumps past the limit instead of stopping on it, so a check for equality alone would leave
    // the window open.
    offers->OfferClaimAllRewardKey(kind, 4);
    EXPECT_THAT(ActiveAtStart(), IsEmpty());

    // Two days on, the second window, from day 1 to day 3, is open. Its key ends in 1 where the
    // first one's ends in -1, so its count starts at 0.
    PassMinutes(2 * 24 * 60);
    EXPECT_THAT(Active(), ElementsAre(kind)) << "an empty list is built again";
    EXPECT_EQ(offers->OffersAvaliablty(kind), 0);
}

TEST_F(Offers, AChainKeepsItsMarkersForOneWindow) {
    // Both steps of the chain use this same bundle, so only the position in the key, 0th here,
    // keeps their markers apart.
    const BundleData once{.rewards = {{BundleRewardType::Coin, 500}, {BundleRewardType::Undo, 1}}, .oneTime = true};
    const QDateTime end({2026, 3, 1}, {0, 0});
    const OfferChain chain(Kind::Popup_EndlessOffer3Packs, {{once}, {once}}, end);
    EXPECT_EQ(chain.Bundles()[0].bundleData.persistentDataKey,
              "Popup_EndlessOffer3Packs2rewards 0th500Coin2026-03-01T00:00:00");

    MarkAsClaimed(chain.Bundles()[0].bundleData);
    EXPECT_EQ(chain.Unclaimed().size(), 1u);
    // The same bundles with an end 28 days later get other keys, so a repeated offer starts
    // unclaimed.
    EXPECT_EQ(OfferChain(Kind::Popup_EndlessOffer3Packs, {{once}, {once}}, end.addDays(28)).ClaimedCount(), 0);
    MarkAsClaimed(chain.Bundles()[1].bundleData);
    EXPECT_TRUE(chain.IsComplete());
    chain.Reset();
    EXPECT_EQ(chain.ClaimedCount(), 0);
}

TEST_F(Offers, TheRemoteOfferNeedsItsSwitchItsWindowARewardAndPurchasesLeft) {
    const OffersEventData window = Window(Kind::Popup_Fly);
    const RemoteOfferData open{.enabled = true,
                               .rewards = {{BundleRewardType::Coin, 500}},
                               .startDate = window.startDate,
                               .endDate = window.endDate,
                               .purchaseLimit = 2,
                               .offerID = "A"};
    // Copies the valid offer and changes a single field, so a refusal can only come from that
    // field.
    const auto isOnSaleWith = [&](auto RemoteOfferData::*field, auto value) {
        RemoteOfferData offer = open;
        offer.*field = value;
        return offer.IsOnSale();
    };
    EXPECT_FALSE(isOnSaleWith(&RemoteOfferData::enabled, false));
    EXPECT_FALSE(isOnSaleWith(&RemoteOfferData::purchaseLimit, 0));
    EXPECT_FALSE(isOnSaleWith(&RemoteOfferData::rewards, RewardList{})) << "it would sell nothing";
    // A reward of an unknown type gives the player nothing, so it counts as no reward at all.
    EXPECT_FALSE(isOnSaleWith(&RemoteOfferData::rewards, RewardList{{BundleRewardType(77), 1}}));
    // Hour 25 makes the end invalid; although the year is far ahead, the offer is not on sale.
    EXPECT_FALSE(isOnSaleWith(&RemoteOfferData::endDate, SerializableTime{2099, 1, 1, 25}));
    open.CountPurchase();
    EXPECT_TRUE(open.IsOnSale());
    // The second purchase reaches the limit of 2. CountPurchase changes no field of the const
    // offer; the count is kept under its id, which is why "B" is on sale again below.
    open.CountPurchase();
    EXPECT_FALSE(open.IsOnSale());
    EXPECT_TRUE(isOnSaleWith(&RemoteOfferData::offerID, "B"));
}

TEST_F(Offers, AFailedReadOfTheRemoteOfferIsRepeatedAtDoublingWaits) {
    const QString read = "read:remote_offer/basic_offer";
    server.Steer().Fail(read);
    ActiveAtStart();
    loop.Run(10);
    // The waits are 1, 2 and 4 seconds. The next one, of 8, would end at 15 seconds, after the 10
    // that were run.
    EXPECT_EQ(TakeRequests(read).size(), 4u) << "at 0, 1, 3 and 7 seconds";
}

// Seconds first. The special offer has no days field; it shows all the hours left rather than those of the last day,
// which would read as if the offer were nearly over.
TEST(OfferCountdown, ReadsSecondsFirstAndTheSpecialOfferCountsAllItsHours) {
    // 1 day, 2 hours, 3 minutes and 4 seconds: the full format ends in 02:01, the hours format in
    // 26 because it adds the day's 24 hours. The case of 120 days shows that the last field may
    // grow beyond two digits.
    constexpr qint64 left = ((24 + 2) * 60 + 3) * 60 + 4;
    const std::tuple<CountdownFormat, qint64, const char*> cases[] = {
        {FullCountdownText, left, "04:03:02:01"},
        {FullCountdownText, 120LL * 86400, "00:00:00:120"},
        {HoursCountdownText, left, "04:03:26"},
        {HoursCountdownText, 24 * 3600, "00:00:24"},
    };
    for (const auto& [format, seconds, text] : cases) EXPECT_EQ(format(seconds), Extention::ToFixFarsi(text)) << text;
}

TEST(OfferContent, BothSchedulesReachYearsAheadAndEveryWindowCountsByItself) {
    const OfferData data = OfferData::Load();
    for (const auto& schedule : {data._offersEventData, data._offersEventDataAB}) {
        std::set<QString> keys;
        std::set<Kind> kinds;
        for (const OffersEventData& offer : schedule) {
            // Both keys of a window go into one set, so the size is twice the number of windows
            // only if no key is shared, neither between windows nor between the two uses.
            keys.insert({offer.avalibleNumberKey, offer.EventsPanelSavingUniqID});
            kinds.insert(offer.offerPanelType);
        }
        EXPECT_EQ(keys.size(), 2 * schedule.size());
        EXPECT_EQ(kinds.size(), 13u) << "all but the welcome offers and the challenge";
        EXPECT_GE(schedule.back().endDate.year, 2033);
    }
}

TEST(OfferContent, NoPopupHidesItsCloseButtonBeforeAPaidBundle) {
    for (const Kind kind : {Kind::Popup_MultipleOffers, Kind::Popup_OneTimeOffer, Kind::WelcomeRolling,
                            Kind::Popup_Buy1Get2, Kind::Popup_Buy1Get2_High_Value}) {
        const OfferBundles offer = OfferBundles::Of(kind);
        for (const auto& chain : {offer._bundles, offer._aBTestBundles}) {
            for (size_t i = 0; i < chain.size(); ++i) {
                // In both variants the first bundle is the paid one and all later ones are free.
                EXPECT_EQ(chain[i].bundleData.price > 0, i == 0) << EnumName(kind).toStdString() << " " << i;
            }
        }
    }
}

TEST(OfferContent, EveryKindHasItsPictureAndEveryProductItsRevenueToken) {
    const Json tokens = LoadContent<Json>("attribution.json")["adjust"]["tokens"];
    for (const Kind kind : EnumValues<Kind>()) {
        if (kind == Kind::Popup_Chalange) continue;
        const OfferBundles offer = OfferBundles::Of(kind);
        EXPECT_TRUE(Art::Exists(offer.icon)) << offer.icon.toStdString();
        for (const auto& chain : {offer._bundles, offer._aBTestBundles}) {
            for (const auto& [bundle, sprites] : chain) {
                const std::string product = bundle.productId.toStdString();
                // A paid product needs a token under its id. A free bundle has no revenue to
                // report but must be one-time, or it could be claimed without end.
                EXPECT_TRUE(bundle.price == 0 ? bundle.oneTime : tokens.contains(product)) << product;
            }
        }
    }
}

TEST(OfferContent, AnOfferWithoutItsPictureOrItsBundlesIsRefused) {
    const std::function<void(OfferBundles&)> damages[] = {
        [](auto& offer) { offer.icon = "unheard-of"; },
        [](auto& offer) { offer.icon.clear(); },
        [](auto& offer) { offer._aBTestBundles.clear(); },
        [](auto& offer) { offer._bundles[0].bundleData.productId.clear(); },
    };
    for (const auto& damage : damages) {
        // Starts from an undamaged offer each time, so every damage has to be refused by itself.
        OfferBundles offer = OfferBundles::Of(Kind::Popup_OnePackOffer);
        damage(offer);
        EXPECT_THROW(offer.Check(), Failure);
    }
}

}  // namespace
}  // namespace nelka
