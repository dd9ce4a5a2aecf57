/*
 * Turns a schedule of repeating turns into a flat list of dated sale windows. Load reads the
 * content, then Unroll lays each turn out once per rotation, separately for the two test
 * rotations. Welcome offers get windows without dates from here. The checks on the schedule are
 * what lets Unroll do its sums and lookups without testing anything itself.
 */
#include "economy/offers/OfferData.h"

#include "engine/Assets.h"

namespace nelka {
namespace {

/// In days: the windows are unrolled at start, and no date lies further ahead.
constexpr qint64 longestSchedule = 36525;

/// Whole days of a rotation in which a kind is sold.
struct OfferTurn {
    OfferPanelType kind = {};
    // Counted from 0, the first day of the rotation.
    int day = 0;
    int days = 0;
};
NELKA_RECORD(OfferTurn, kind, day, days)

struct OfferSchedule {
    std::vector<OfferPriceData> prices;
    std::map<OfferPanelType, NotificationData> notifications;
    std::vector<OfferPanelType> welcome;
    SerializableTime firstDay;
    int rotationDays = 0;
    int rotations = 0;
    std::vector<OfferTurn> rotation;
    std::vector<OfferTurn> rotationAB;

    void Check() const {
        // The comparison fails on a missing, extra or misplaced kind, so there is exactly one
        // price for each.
        Require(std::ranges::equal(prices, EnumValues<OfferPanelType>(), {}, &OfferPriceData::type), "prices",
                "must list every kind, in order");
        Require(firstDay.GetDate().isValid(), "firstDay", "is no date");
        Require(rotationDays > 0 && rotations > 0, "rotationDays", "and rotations must be above 0");
        // Multiplied in 64 bits, as two large ints could wrap round and slip under the limit. The
        // bound also keeps the int sum in Unroll from overflowing.
        Require(qint64(rotationDays) * rotations <= longestSchedule, "rotations", "must end within a hundred years");
        CheckTurns(rotation, "rotation");
        CheckTurns(rotationAB, "rotationAB");
    }

    void CheckTurns(const std::vector<OfferTurn>& turns, const QString& field) const {
        // The overlap check below looks only at the turn before of the same kind, which works only
        // in this order.
        Require(std::ranges::is_sorted(turns, {}, &OfferTurn::day), field, "must be in the order of its days");
        std::map<OfferPanelType, int> freeFrom;
        for (const OfferTurn& turn : turns) {
            const QString name = EnumName(turn.kind);
            Require(turn.days > 0 && turn.day + turn.days <= rotationDays, field, name + " lies outside the rotation");
            // A turn from day 0 for 3 days frees its kind from day 3: another may start on day 3
            // but not on day 2. A kind not met before is free from 0, so a negative day is refused
            // here too.
            Require(turn.day >= freeFrom[turn.kind], field, name + " overlaps itself");
            Require(notifications.contains(turn.kind), "notifications", "has no " + name);
            freeFrom[turn.kind] = turn.day + turn.days;
        }
    }
};
NELKA_RECORD(OfferSchedule, prices, notifications, welcome, firstDay, rotationDays, rotations, rotation, rotationAB)

/// Every window has an id and a count of its own, so that each starts afresh.
OffersEventData WindowOf(OfferPanelType kind, const QString& windowName) {
    // The start date in the name tells apart the windows of one kind. Changing the format would
    // change the key of a running window and lose its saved count.
    const QString id = EnumName(kind) + "-" + windowName;
    return {.offerPanelType = kind,
            .avalibleNumber = AllowedCompletions(kind),
            .avalibleNumberKey = "OFFER-COUNT-" + id,
            .EventsPanelSavingUniqID = id};
}

SerializableTime Midnight(QDate day) {
    return {day.year(), day.month(), day.day()};
}

std::vector<OffersEventData> Unroll(const OfferSchedule& schedule, const std::vector<OfferTurn>& turns) {
    const QDate firstDay = schedule.firstDay.GetDate().date();
    std::vector<OffersEventData> windows;
    for (int round = 0; round < schedule.rotations; ++round) {
        for (const OfferTurn& turn : turns) {
            // With 14 days to a rotation, a turn on day 3 starts in round 2 at 2 * 14 + 3 = 31
            // days after the first day.
            const QDate start = firstDay.addDays(round * schedule.rotationDays + turn.day);
            OffersEventData& window = windows.emplace_back(WindowOf(turn.kind, start.toString(Qt::ISODate)));
            window.startDate = Midnight(start);
            // Midnight after the last day of sale: a turn of 2 days that starts on day 31 ends as
            // day 33 begins.
            window.endDate = Midnight(start.addDays(turn.days));
            // The lookup throws for an unknown kind; CheckTurns asks for an entry for each kind in
            // a rotation.
            window.notificationData = schedule.notifications.at(turn.kind);
        }
    }
    return windows;
}

}  // namespace

OfferData OfferData::Load() {
    const auto schedule = LoadContent<OfferSchedule>("offers/schedule.json");
    OfferData data{schedule.prices, Unroll(schedule, schedule.rotation), Unroll(schedule, schedule.rotationAB)};
    // The fixed name gives a kind the same welcome id, and so the same saved count, on each start.
    for (const OfferPanelType kind : schedule.welcome)
        data._welcomeOffersEventData.push_back(WindowOf(kind, "WELCOME"));
    return data;
}

}  // namespace nelka
