/*
 * Plays the claim as one running sequence: each item is created over the chest, popped up, and
 * collected in a group of up to three. A full group is sent off and emptied before the next item
 * appears. The pop and float effects run as tasks of their own, so the loop's own waits set the
 * pace.
 */
#include "economy/rewards/display/ChestClaim.h"

#include "engine/Behaviour.h"

namespace nelka {
namespace {

// Offsets from the chest, one for each item of a group.
constexpr QPointF places[] = {{80, -90}, {0, 10}, {-80, -90}};

Task PopUp(Behaviour& screen, Node item) {
    screen.MoveTo(item, item.Position() + QPointF(0, 10), 0.2);
    co_await screen.ScaleTo(item, 1.3, 0.2);
    screen.ScaleTo(item, 1, 0.1);
}

Task FloatAway(Behaviour& screen, Node item, double delay) {
    co_await Seconds(delay);
    screen.MoveTo(item, item.Position() - QPointF(0, 100), 0.3).SetEase(Ease::InQuad);
    co_await screen.FadeTo(item, 0, 0.3).SetEase(Ease::InQuad);
    item.Destroy();
}

}  // namespace

Task PlayChestClaim(Behaviour& screen, Node chest, std::vector<ChestClaimItem> items) {
    std::vector<Node> group;
    for (const ChestClaimItem& reward : items) {
        const Node item = Node::Instantiate("Panel_Tournament_Quest_Reward_Claim", screen.node,
                                            {{"name", reward.picture}, {"text", reward.text}});
        // The group's size before the push is the item's place: 0, 1, then 2.
        item.SetScreenPosition(chest.ScreenPosition() + places[group.size()]);
        group.push_back(item);
        PopUp(screen, item);
        co_await Seconds(0.19);
        // A last group that isn't full never gets past this line: of five items, the final two
        // stay on `screen`.
        if (group.size() < std::size(places)) continue;

        for (size_t i = 0; i < group.size(); ++i) FloatAway(screen, group[i], 0.1 * double(i));
        group.clear();
        // The third item leaves after 0.2 seconds and fades for 0.3, so the group is gone when the
        // next one starts.
        co_await Seconds(0.5);
    }
}

}  // namespace nelka
