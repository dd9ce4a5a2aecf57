#include "competition/tournament/panel/Panel_Tournament_LeaderBoard_Slot.h"

#include "competition/tournament/quests/QuestData.h"
#include "core/ServiceLocator.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Persian.h"
#include "server/records/Rankings.h"
#include "social/profile/AvatarData.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

struct Entrant {
    QString profile_name;
    int avatarIndex = 0;
    int avatarFrame = 0;
};
NELKA_RECORD(Entrant, profile_name, avatarIndex, avatarFrame)

Entrant EntrantOf(const LeaderboardRecord& record, bool isOwn) {
    if (isOwn) {
        const auto& profile = ServiceLocator::Find<ProfileManager>();
        return {profile.ProfileName(), profile.AvatarIndex(), profile.FrameIndex()};
    }
    const std::optional<Entrant> entrant = FromJsonText<Entrant>(record.metadata);
    if (!entrant) Log::Info("a tournament record has unreadable metadata");
    return entrant.value_or(Entrant());
}

template <class Entry>
const Entry& EntryOrFirst(const std::vector<Entry>& table, int index) {
    return table[index >= 0 && index < int(table.size()) ? index : 0];
}

}  // namespace

void Panel_Tournament_LeaderBoard_Slot::Setup(const LeaderboardRecord& record, bool isOwn) {
    const Entrant entrant = EntrantOf(record, isOwn);
    profileName.SetText(entrant.profile_name.isEmpty() ? "کاربر نلکا" : WithoutDirectionMarks(entrant.profile_name));
    profileImage.SetPicture(EntryOrFirst(AvatarData::Get().Avatars, entrant.avatarIndex));
    frame.SetPicture(EntryOrFirst(AvatarData::Get().frameColors, entrant.avatarFrame).sprite);
    rank.SetNumber(record.rank);
    cupCount.SetNumber(record.score);
    prize = QuestData::Get().RankPrize(record.rank);
    chest.SetActive(!prize.empty());
    node.Set("place", double(record.rank));
    node.Set("own", isOwn);
}

}  // namespace nelka
