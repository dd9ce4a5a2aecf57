/*
 * Picks the announcements that apply to a player and keeps the ids of those already seen in a
 * small JSON file.
 */
#include "competition/announcements/DeveloperAnnouncement.h"

#include <set>

#include "core/content/MediaCache.h"
#include "engine/Json.h"

namespace nelka {
namespace {

const QString seenFileName = "SeenDeveloperAnnouncements";

}  // namespace

AnnouncementList DeveloperAnnouncements::For(const QString& userId, int levelIndex) const {
    if (!Active) return {};
    AnnouncementList applying;
    std::set<QString> ids;
    for (const DeveloperAnnouncement& announcement : Announcements) {
        if (levelIndex < announcement.UnlockLevelIndex) continue;
        // Only Personal is filtered: Special passes like Public, and the expiration date is not
        // looked at here.
        if (announcement.scope == AnnouncementScope::Personal && !announcement.Owners.contains(userId)) continue;
        // Ids are noted after the filters, so an entry that does not apply does not hide a later
        // one with the same id.
        if (ids.insert(announcement.ID).second) applying.push_back(announcement);
    }
    // Stable, so entries of equal Order keep their places in the list.
    std::ranges::stable_sort(applying, {}, &DeveloperAnnouncement::Order);
    return applying;
}

QStringList SeenDeveloperAnnouncements::Load() {
    // A missing or unreadable file counts as nothing seen.
    return FromJsonText<QStringList>(MediaCache::ReadTextData(seenFileName).value_or("")).value_or(QStringList());
}

void SeenDeveloperAnnouncements::Add(const QString& id) {
    if (QStringList seen = Load(); !seen.contains(id)) MediaCache::WriteData(ToJsonText(seen << id), seenFileName);
}

}  // namespace nelka
