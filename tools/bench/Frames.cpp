// What a frame costs, on the largest board, at the fullest menu and in the longest list.

#include "bench/Meters.h"
#include "bench/Parts.h"
#include "drive/BoardPlayer.h"
#include "drive/Finder.h"
#include "engine/Widgets.h"
#include "play/level/LevelInfo.h"
#include "play/scene/GameManager.h"

namespace nelka::bench {
namespace {

int LargestLevel() {
    const auto tileCount = [](int index) { return LevelInfo::BuiltIn(index).LastStage().TileCount(); };
    return std::ranges::max(std::views::iota(0, LevelInfo::Count()), {}, tileCount);
}

/// From the level's data to its first drawn frame.
double BuildLastStage(drive::Driver& game) {
    GameManager& level = drive::CurrentLevel();
    Display::Instance()->Draw();
    if (level.progressLevel.HasSecondStage()) level.levelGenerator.stage = 2;
    const double began = ProcessorMilliseconds();
    level.ChangeState(Level::START);
    game.Step();
    Display::Instance()->Draw();
    return ProcessorMilliseconds() - began;
}

}  // namespace

/// The fall-in, a shuffle, and the bot's way to the last triple.
Json MeasureBoard(const Request&) {
    drive::Driver game({});
    game.Run(QString("player %1").arg(LargestLevel()));
    game.Run({"start", "dismiss", "enter_level"});
    const double buildMs = BuildLastStage(game);
    const size_t tiles = drive::CurrentLevel().board.tileManager.InPlay().size();

    const FrameMeter meter(game);
    drive::BoardPlayer player(game);
    player.AwaitInput();
    drive::CurrentLevel().board.powerupSystems.Use(Powerups::Shuffle);
    player.Win();
    return {{"board_build_ms", buildMs}, {"frame_p99_ms", meter.Percentile99(QString("%1 tiles").arg(tiles))}};
}

/// At rest, and swiped to the room and back, which moves every button.
Json MeasureMenu(const Request& request) {
    drive::Driver game({.profile = request.profile});
    game.Run({busiestDay, "start", "dismiss"});
    Tell("menu: " + ToJsonText(*game.Run("buttons")));
    const FrameMeter meter(game);
    for (int round = 0; round < 3; ++round) {
        game.Run({"wait 5", "drag 300 1000 800 1000", "wait 2", "drag 800 1000 300 1000"});
    }
    return {{"frame_p99_ms", meter.Percentile99("menu")}};
}

/// Through a hundred records at the pace of the fastest flick. It has no limit to meet, so it only tells.
Json MeasureLeaderboard(const Request& request) {
    constexpr double pixelsPerFrame = 100;
    drive::Driver game({.profile = request.profile});
    game.Run({busiestDay, "start", "dismiss", "tap leaderboardTab", "wait 1"});
    const auto list = As<ScrollList>(drive::FindNode("LeaderBoardTab.scrollRect"));
    const FrameMeter meter(game);
    for (double offset = 0; offset < list.MaxOffset(); offset += pixelsPerFrame) {
        list.SetOffset(offset);
        game.Step();
    }
    meter.Percentile99("leaderboard");
    return Json::object();
}

}  // namespace nelka::bench
