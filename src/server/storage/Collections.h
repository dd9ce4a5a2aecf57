#pragma once

#include "engine/Record.h"

namespace nelka {

/// The server's storage objects: an enumeration for each collection, whose values are its keys.
namespace Collections {

#define NELKA_COLLECTION(Type, ...)       \
    enum class Type { __VA_ARGS__ };      \
    NELKA_ENUM(Type, __VA_ARGS__)         \
    inline QString CollectionName(Type) { \
        return QString(#Type).toLower();  \
    }

NELKA_COLLECTION(Services, none, ad_policies, active_services, ab_test)
NELKA_COLLECTION(Promotion, none, promotion1)
NELKA_COLLECTION(Version_Control, none, version_data)
NELKA_COLLECTION(Shop, none, default_shop, variant1_shop)
NELKA_COLLECTION(Save_Progress, player_progress)
NELKA_COLLECTION(unclaimed_rewards, none, leaderboard, cash_reward_tournament)
NELKA_COLLECTION(cash_reward_tournament, none, banner_data, phone_number)
NELKA_COLLECTION(remote_offer, none, basic_offer)
NELKA_COLLECTION(announcement, none, developer_announcement)

#undef NELKA_COLLECTION

}  // namespace Collections

/// The address of a storage object. Any value of Collections converts to it.
struct StorageKey {
    StorageKey(QString collection, QString key) : collection(std::move(collection)), key(std::move(key)) {}
    template <NamedEnum Key>
    StorageKey(Key value) : StorageKey(CollectionName(value), EnumName(value)) {}

    QString CacheKey() const { return key + '_' + collection; }

    QString collection;
    QString key;
};

}  // namespace nelka
