/*
 * Builds a stage in a fixed order: draw the golden triples, frame the camera, generate the tiles,
 * give them faces, start the entry animation. Faces come either from the level itself or from a
 * deal, whose number of faces a remote value and the player's segment can adjust. GameManager
 * calls Generate once per stage and sets the stage number beforehand.
 */
#include "play/scene/GenerateLevel.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "play/board/BoardBuilder.h"
#include "play/catalogue/TileLibrary.h"
#include "play/powerups/PowerupManager.h"
#include "play/scene/GameManager.h"
#include "play/segments/PlayerSegmentManager.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

constexpr int remoteAdditionFromIndex = 50;

void ArmLimitedTimePowerups() {
    for (const Powerups powerup : {Powerups::Shuffle, Powerups::Stash, Powerups::Undo, Powerups::Magnet}) {
        ServiceLocator::Find<PowerupManager>().ResetLimitedTimePowerUp(powerup);
    }
}

/// The field "additional-types" of a remote value: a whole number, or a text that reads as one.
std::optional<int> AdditionalTypes(const QString& remoteValue) {
    // With exceptions off, malformed text gives a discarded value in which find meets no field, so
    // it counts as no addition.
    const Json root = Json::parse(remoteValue.toStdString(), nullptr, false);
    const auto field = root.find("additional-types");
    if (field == root.end()) return {};
    bool ok = false;
    // toShort takes 3 and "3" alike but refuses 2.5 or 40000.
    const int number =
        QString::fromStdString(field->is_string() ? field->get<std::string>() : field->dump()).toShort(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

}  // namespace

const LevelStage& GenerateLevel::CurrentStage() const {
    const LevelSO& level = game.progressLevel.currentLevel.value();
    return stage == 1 ? level.stageOne : level.LastStage();
}

void GenerateLevel::Generate() {
    const LevelSO& level = game.progressLevel.currentLevel.value();
    const LevelStage& layout = CurrentStage();
    randomGoldenTileForLevel = level.DrawGoldenTriples(Random::Shared());
    EventBroker::CallOnAdjustGameCamera(QPoint(layout.Size().x, layout.Size().y), !layout.tilePacks.empty(),
                                        QPointF(level.cameraPositionX, level.cameraPositionY), level.cameraSize,
                                        level.cameraSizeMode);
    BoardBuilder::GenerateTiles(game.board, layout);
    DealFaces(level);
    // The second stage stops here, so the limited-time power-ups are not armed again and no reset
    // of the collect bar's size is raised.
    if (stage != 1) return EventBroker::CallOnSecondStageAnimation();

    ArmLimitedTimePowerups();
    AudioManager::Play("GENERATE");
    EventBroker::CallOnFirstStageAnimation();
    EventBroker::CallOnResetCollectBarSIze();
}

void GenerateLevel::DealFaces(const LevelSO& level) {
    const LevelStage& layout = CurrentStage();
    if (!game.isDailyPuzzle && game.progressLevel.currentLevelIndex < LevelSO::fixedLevelCount) {
        return BoardBuilder::SetFaces(game.board, layout.FixedFaces());
    }
    // Compares addresses, so LastStage must return a reference to the stage itself and not to a
    // copy.
    const bool isLastStage = &layout == &level.LastStage();
    int faceCount = layout.typeNumbersToShow;
    if (isLastStage && !game.isDailyPuzzle) {
        DifficultyTileCount =
            ServiceLocator::Find<PlayerSegmentManager>().ExtraFaces(game.progressLevel.currentLevelIndex);
        // A layout of 10 faces with a remote 2 and a segment's -1 is dealt with 11; an earlier
        // stage or a daily puzzle keeps the plain 10.
        faceCount += RemoteAddition(faceCount) + DifficultyTileCount;
    }
    BoardBuilder::Deal(game.board, TileLibrary::Instance().UnlockedTilesCount(), faceCount,
                       isLastStage ? randomGoldenTileForLevel : 0);
}

int GenerateLevel::RemoteAddition(int faceCount) const {
    // Below this index the remote value is not even read.
    if (game.progressLevel.currentLevelIndex < remoteAdditionFromIndex) return 0;
    const auto addition = AdditionalTypes(ServiceLocator::Find<BIManager>().GetRemoteConfigsValue("tile_type_count1"));
    if (addition) Log::Debug(QString("<color=cyan>TYPE-AB-TEST:%1+%2</color>").arg(faceCount).arg(*addition));
    return addition.value_or(0);
}

}  // namespace nelka
