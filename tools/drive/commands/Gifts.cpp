// Keeping the invitation and the announcements out of the way of scripts that are about something else.

#include "competition/announcements/DeveloperAnnouncement.h"
#include "competition/referral/ReferralManager.h"
#include "drive/Command.h"
#include "engine/Assets.h"

namespace nelka::drive {

PLAYER_SETUP(Referral) {
    if (levelIndex < ReferralManager::unlockAtLevel) return;
    ReferralManager::SetReferralUnlockedPerson(ReferralManager::lastStep);
    ReferralManager::SetReferralClaimedPersonList({true, true, true, true, true});
}

PLAYER_SETUP(Announcements) {
    const auto seed = LoadContent<DeveloperAnnouncements>("server/storage/announcement/developer_announcement.json");
    for (const DeveloperAnnouncement& announcement : seed.For({}, levelIndex)) {
        SeenDeveloperAnnouncements::Add(announcement.ID);
    }
}

}  // namespace nelka::drive
