// Playing the lucky bonus. Its outcome is chance, so a script asks for one and the bot tries until it comes.

#include "drive/Command.h"
#include "drive/Finder.h"

namespace nelka::drive {
namespace {

constexpr int mostTaps = 600;

bool Shows(const QString& name) {
    return bool(FindNode("Panel_LuckyBonus." + name));
}

bool TapAny(Driver& game, const QString& name) {
    const std::vector<Node> nodes = FindNodes("Panel_LuckyBonus." + name);
    const auto found = std::ranges::find_if(nodes, CanTap);
    if (found != nodes.end()) game.Tap(found->ScreenPosition());
    return found != nodes.end();
}

}  // namespace

DRIVE_COMMAND(lucky) {
    const bool toWin = words.OneOf({"lose", "win"}) == 1;
    for (int tap = 0; tap < mostTaps; ++tap) {
        if (toWin ? CanTap(FindNode("Panel_LuckyBonus.claimButton")) : Shows("losePanel")) return;
        if (!TapAny(game, "claimButton") && !TapAny(game, "startButton")) TapAny(game, "luckyTile");
        game.Wait(0.25);
    }
    throw Failure("the lucky board did not end as asked");
}

}  // namespace nelka::drive
