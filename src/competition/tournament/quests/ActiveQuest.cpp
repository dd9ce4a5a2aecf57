/*
 * Derives what a quest counts, says and shows from its definition, or for a tile quest from the
 * face stored in its entry. Progress reads the streak named by Statistic, the same name under
 * which the quest manager starts it.
 */
#include "competition/tournament/quests/ActiveQuest.h"

#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "engine/Persian.h"
#include "play/catalogue/TileLibrary.h"

namespace nelka {
namespace {

const TileData& FaceOf(const QuestProgressionData& entry) {
    return TileLibrary::Instance().TileDatas().at(entry.specialxTile);
}

}  // namespace

QString ActiveQuest::Statistic() const {
    return Is(TournamentQuestType::CollectXTile) ? EnumName(XTiles(entry.specialxTile))
                                                 : EnumName(Definition().questType);
}

int ActiveQuest::Progress() const {
    return ServiceLocator::Find<StatManager>().GetStreak(Statistic());
}

// A tile quest needs no description, so its sentence is put together around the face's name, each
// part shaped separately.
QString ActiveQuest::Text() const {
    using Extention::ToFixFarsi;
    if (!Is(TournamentQuestType::CollectXTile)) return ToFixFarsi(Definition().description);
    return ToFixFarsi("جمع کن") + " " + ToFixFarsi(FaceOf(entry).FarsiName) + " " + ToFixFarsi("کاشی");
}

QString ActiveQuest::Icon() const {
    return Is(TournamentQuestType::CollectXTile) ? FaceOf(entry).iconSprite : Definition().questIcon;
}

}  // namespace nelka
