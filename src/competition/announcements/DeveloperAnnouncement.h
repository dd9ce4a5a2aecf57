#pragma once

#include <QStringList>
#include <vector>

#include "engine/Record.h"

namespace nelka {

/// When an announcement counts as seen.
enum class AnnouncementType { ShownTillTakenDown, ShownTillButtonTap, ShownOnce };
NELKA_ENUM(AnnouncementType, ShownTillTakenDown, ShownTillButtonTap, ShownOnce)

/// For everybody, for its owners, or for everybody until it expires.
enum class AnnouncementScope { Public, Personal, Special };
NELKA_ENUM(AnnouncementScope, Public, Personal, Special)

enum class AnnouncementMode { Auto, Manual };
NELKA_ENUM(AnnouncementMode, Auto, Manual)

enum class AnnouncementMediaType { None, Image, Video };
NELKA_ENUM(AnnouncementMediaType, None, Image, Video)

enum class MediaAspect { Landscape, Portrait };
NELKA_ENUM(MediaAspect, Landscape, Portrait)

/// A message from the game's operators. Its button opens the link, or else claims the gift code, or else moves on.
struct DeveloperAnnouncement {
    int UnlockLevelIndex = 0;
    QStringList Owners;
    QString ID;
    int Order = 0;
    QString Title;
    QString Message;
    QString Link;
    QString LinkButtonLabel;
    QString GiftCode;
    QString MediaURL;
    AnnouncementMediaType mediaType = AnnouncementMediaType::None;
    MediaAspect aspect = MediaAspect::Landscape;
    AnnouncementType type = AnnouncementType::ShownTillTakenDown;
    AnnouncementScope scope = AnnouncementScope::Public;
    AnnouncementMode mode = AnnouncementMode::Auto;
    /// In Unix seconds.
    qint64 ExpirationDate = 0;
};
NELKA_RECORD(DeveloperAnnouncement, UnlockLevelIndex, Owners, ID, Order, Title, Message, Link, LinkButtonLabel,
             GiftCode, MediaURL, (mediaType, "AnnouncementMediaType"), (aspect, "MediaAspect"),
             (type, "AnnouncementType"), (scope, "AnnouncementScope"), (mode, "AnnouncementMode"), ExpirationDate)

using AnnouncementList = std::vector<DeveloperAnnouncement>;

struct DeveloperAnnouncements {
    bool Active = true;
    AnnouncementList Announcements;

    /// Those that apply to the player, in their order. Of two with one id the first stays.
    AnnouncementList For(const QString& userId, int levelIndex) const;
};
NELKA_RECORD(DeveloperAnnouncements, Active, Announcements)

/// The ids of the announcements that are not to be shown again. They are kept in a file, and never forgotten.
namespace SeenDeveloperAnnouncements {

QStringList Load();
/// One that a full disk keeps from the file comes again at a later start, which is all that it costs.
void Add(const QString& id);

}  // namespace SeenDeveloperAnnouncements

}  // namespace nelka
