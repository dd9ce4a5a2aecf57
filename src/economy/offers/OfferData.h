#pragma once

#include <vector>

#include "core/time/SerializableTime.h"
#include "economy/offers/OfferPanelType.h"

namespace nelka {

/// The reminders of an offer: at its start, and two hours before its end.
struct NotificationData {
    QString titleSart;
    QString textStart;
    QString titleLast2H;
    QString textLast2H;
};
NELKA_RECORD(NotificationData, titleSart, textStart, titleLast2H, textLast2H)

/// One window in which one kind of offer is sold.
struct OffersEventData {
    SerializableTime startDate;
    SerializableTime endDate;
    OfferPanelType offerPanelType = {};
    /// The completions allowed, and the store key of those made.
    int avalibleNumber = 1;
    QString avalibleNumberKey;
    QString EventsPanelSavingUniqID;
    NotificationData notificationData;
};

struct OfferPriceData {
    OfferPanelType type = {};
    int price = 0;

    bool operator==(const OfferPriceData&) const = default;
};
NELKA_RECORD(OfferPriceData, type, price)

/// When which offer is sold.
struct OfferData {
    /// Entry i is for the kind numbered i. The dearest offer is shown first.
    std::vector<OfferPriceData> _offerPrices;
    /// Both schedules are in the order of their starts.
    std::vector<OffersEventData> _offersEventData;
    std::vector<OffersEventData> _offersEventDataAB;
    /// These get their dates from the player's first start.
    std::vector<OffersEventData> _welcomeOffersEventData;

    /// Unrolls the rotations of content/offers/schedule.json.
    static OfferData Load();
};

}  // namespace nelka
