#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

class Panel_TavoPass_Tier;
class PassCloud;

/// The season pass: the road of tiers with their rewards. Each time it is built it plays the progress made since the
/// player last looked.
class Panel_TavoPass : public Panel {
public:
    Panel_TavoPass();

    void SetUp();
    /// Sends what was claimed to the home screen.
    void Close() override;

private:
    void AskForTheTime();
    void ShowAccount();
    void ShowVault();
    void ClaimFreePass();

    Task PlayAnimaiton();
    Task PlayCompletedTiers(int from, int to);
    Task SetUpProgressBar();
    Task FillBar(int current, int target, int maximum);
    void MakeTiersInSight(int middle);
    Task MakeTheOtherTiers(int middle);
    double SnapTo(int tier);
    /// The row of that tier, made now if it has not been yet.
    Panel_TavoPass_Tier& RowOf(int tier);

    const Image bGImage = Child<Image>("bGImage");
    const Slider vaultProgressBar = Child<Slider>("vaultProgressBar");
    const RtlLabel tavoPassProgressText = Child<RtlLabel>("tavoPassProgressText");
    const ScrollList scrollRect = Child<ScrollList>("scrollRect");
    const Node tierSection = Child<Node>("tierSection");
    const Node vaultCard = Child<Node>("vaultCard");
    const Slider TierProgress = Child<Slider>("TierProgress");
    const RtlLabel TierProgressText = Child<RtlLabel>("TierProgressText");
    const RtlLabel tierNumber = Child<RtlLabel>("tierNumber");
    const RtlLabel timerText = Child<RtlLabel>("timerText");
    const Button promoteButton = Child<Button>("promoteButton");
    const Button freePassButton = Child<Button>("freePassButton");
    PassCloud& cloud;

    std::vector<Panel_TavoPass_Tier*> panel_TavoPass_Tiers;
    SoleTask tierMaking;
    SoleTask countdown;
    SoleTask progressAnimation;
};

}  // namespace nelka
