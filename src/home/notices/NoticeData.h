#pragma once

#include <map>

#include "core/startup/Market.h"
#include "economy/rewards/BundleReward.h"
#include "engine/Assets.h"

namespace nelka {

/// Where the rating popup and the social-page popup lead, and what the visit earns.
struct NoticeData {
    /// A market without an entry has no page for ratings.
    std::map<Market, QString> ratingPages;
    QString instagramURL;
    /// The level number from which the social-page popup opens by itself.
    int instagramUnlockLevel = 32;
    RewardList instagramRewards;

    static NoticeData Load();
};
NELKA_RECORD(NoticeData, ratingPages, instagramURL, instagramUnlockLevel, instagramRewards)

inline NoticeData NoticeData::Load() {
    return LoadContent<NoticeData>("notices.json");
}

/// The visit to the social page has been rewarded, so nothing leads there any more.
bool SocialPageRewarded();

}  // namespace nelka
