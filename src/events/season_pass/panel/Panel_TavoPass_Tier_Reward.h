#pragma once

#include "engine/Behaviour.h"
#include "events/season_pass/TavoPassManager.h"

namespace nelka {

class PassCloud;

/// A cell of the pass: one reward, or a chest of them. A tap claims it, offers the pass it needs, or tells about it.
class Panel_TavoPass_Tier_Reward : public Behaviour {
public:
    /// `shown` is all of the row's rewards, or one of its two. Either way a claim takes the whole row.
    static Panel_TavoPass_Tier_Reward& Make(const Node& place, const TavoPassTierData& tierData, RewardList shown,
                                            PassCloud& cloud);

    Panel_TavoPass_Tier_Reward(const TavoPassTierData& tierData, RewardList shown, PassCloud& cloud);

private:
    void OnClick();
    void OpenPopup();
    void ClaimReward();
    void ShowClaimButton(int tier, TavoPassType kind);
    void HideClaimButton(int tier, TavoPassType kind);

    bool IsChest() const { return shown.size() > 1; }
    bool IsOf(int tier, TavoPassType kind) const { return tier == tierData.tierNumber && kind == tierData.Kind(); }
    BattlePassRewardState State() const;

    const TavoPassTierData tierData;
    const RewardList shown;
    PassCloud& cloud;
    const Node claimButton = Child<Node>("claimButton");
};

}  // namespace nelka
