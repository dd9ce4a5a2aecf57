/*
 * Keeps the four rivals as one JSON text in the device store, beside two marks: the level and the
 * time up to which they have already moved. Advance loads the list, rolls for what lies beyond the
 * marks, moves the marks up and stores the list again. Progress gathers in additionalProgress
 * until MarkShown folds it into lastProgress.
 */
#include "events/fish_race/KoiFishRivals.h"

#include "engine/Json.h"
#include "engine/Random.h"
#include "events/fish_race/KoiFishData.h"
#include "platform/store/DeviceStore.h"
#include "social/profile/AvatarData.h"

namespace nelka::KoiFishRivals {
namespace {

const QString opponentsKey = "KOI-FISH-OPPONENTS-KEY";
const QString lastLevelCheckKey = "KOI-FISH-LAST-LEVEL-CHECK";
const QString lastTimeCheckKey = "KOI-FISH-LAST-TIME-CHECK";

void Store(const Racers& rivals) {
    DeviceStore::Save(opponentsKey, ToJsonText(rivals));
}

/// The race panel reads the rivals several times a frame: the text last read is kept with what it gave.
Racers Parse(const QString& text) {
    static QString lastText;
    static Racers lastRead;
    if (text != lastText) {
        lastRead = FromJsonText<Racers>(text).value_or(Racers());
        lastText = text;
    }
    // Returns a copy, so callers can change their list without touching the cached one.
    return lastRead;
}

bool Succeeds(int chance) {
    return Random::Shared().Range(0, 100) <= chance;
}

KoiFishOpponentData DrawRival(const KoiFishData& data, int levelIndex, int lane) {
    Random& random = Random::Shared();
    // Lanes are drawn independently, so two rivals may get the same person.
    const FakePlayerData& person = random.Pick(data.koiFishOpponents);
    const AvatarData& avatars = AvatarData::Get();
    const auto& faces = person.gender == Genders::Male ? avatars.maleProfileIndexs : avatars.femalePorfileIndexes;
    return {
        .profilePictureIndex = random.Pick(faces),
        .name = person.name,
        .chanceOfHourlyProgress = random.Range(data.hourlyProgressMinChance, data.hourlyProgressMaxChance),
        .chanceOfLevelBasedProgress = random.Range(data.levelBasedProgressMinChance, data.levelBasedProgressMaxcChance),
        .hoursForMove = random.Range(data.minHoursForMove, data.maxHoursForMove),
        .movesForLevel = random.Range(data.minMovesForLevel, data.maxMovesForLevel + 1),
        .lastProgress = levelIndex,
        .orderInUI = lane};
}

/// What is left of a time step is dropped, so rivals that are watched closely do not swim off.
void AdvanceForTime(Racers& rivals, const QDateTime& now) {
    // Without a mark the default is now, which gives zero hours. A clock that has gone back gives
    // a negative count and no rolls.
    const double hours = double(DeviceStore::Load(lastTimeCheckKey, now).secsTo(now)) / 3600;
    for (KoiFishOpponentData& rival : rivals) {
        // Two hours at 0.3 hours a move make 6 rolls, and the 0.2 hours over are lost when the
        // mark is saved.
        for (int rolls = int(hours / rival.hoursForMove); rolls > 0; --rolls) {
            if (Succeeds(rival.chanceOfHourlyProgress)) ++rival.additionalProgress;
        }
    }
    DeviceStore::Save(lastTimeCheckKey, now);
}

void AdvanceForLevels(Racers& rivals, int levelIndex) {
    // From mark 50 to index 52, each rival rolls twice, for levels 50 and 51.
    for (int level = DeviceStore::Load(lastLevelCheckKey, levelIndex); level < levelIndex; ++level) {
        for (KoiFishOpponentData& rival : rivals) {
            if (!Succeeds(rival.chanceOfLevelBasedProgress)) continue;
            // The + 1 keeps the longest move within reach: with movesForLevel at 3, a success
            // gains 1 to 3 steps.
            rival.additionalProgress += Random::Shared().Range(1, rival.movesForLevel + 1);
        }
    }
    DeviceStore::Save(lastLevelCheckKey, levelIndex);
}

}  // namespace

void SetNewKoiFishOpponents(const KoiFishData& data, int levelIndex, const QDateTime& now) {
    Racers rivals;
    for (int lane = 0; lane < opponentCount; ++lane) rivals.push_back(DrawRival(data, levelIndex, lane));
    Store(rivals);
    // Both marks start with the new rivals; older ones would grant them moves for levels and hours
    // before their race.
    DeviceStore::Save(lastLevelCheckKey, levelIndex);
    DeviceStore::Save(lastTimeCheckKey, now);
}

Racers Load() {
    const Racers rivals = Parse(DeviceStore::Load(opponentsKey, QString()));
    const auto hasTimeStep = [](const KoiFishOpponentData& rival) { return rival.hoursForMove > 0; };
    // One bad entry rejects the whole list. AdvanceForTime divides by hoursForMove, so it must be
    // above zero.
    return rivals.size() == opponentCount && std::ranges::all_of(rivals, hasTimeStep) ? rivals : Racers();
}

void Advance(int levelIndex, const std::optional<QDateTime>& now) {
    Racers rivals = Load();
    // Without a time the mark stays put, while the level rolls below still happen.
    if (now) AdvanceForTime(rivals, *now);
    AdvanceForLevels(rivals, levelIndex);
    Store(rivals);
}

void MarkShown() {
    Racers rivals = Load();
    // A rival at 52 with 3 new steps becomes 55 with none, so its position and rank do not change.
    for (KoiFishOpponentData& rival : rivals) rival.lastProgress += std::exchange(rival.additionalProgress, 0);
    Store(rivals);
}

}  // namespace nelka::KoiFishRivals
