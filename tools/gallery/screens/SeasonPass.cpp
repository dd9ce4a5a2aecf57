/*
 * Draws the season pass panel in each kind of pass, its popups and the golden tile track. Panel
 * entries share a helper that sets the pass and its trophies before opening, then tap a reward or
 * button once the panel has settled. Classes that are parts of the panel are named as left out,
 * each with its reason.
 */
#include "events/golden_track/GoldenTileTrack.h"
#include "events/season_pass/Popup_TavoPassFlow.h"
#include "events/season_pass/Popup_TavoPassIntro.h"
#include "events/season_pass/SeasonScreens.h"
#include "events/season_pass/offers/PassOffers.h"
#include "events/season_pass/panel/Panel_TavoPass.h"
#include "events/season_pass/panel/Panel_TavoPass_Tier.h"
#include "events/season_pass/panel/Panel_TavoPass_Tier_Reward.h"
#include "gallery/Gallery.h"

namespace nelka {
namespace {

// The pass kind and the wins come before the panel is opened, so it is built from them. With wins
// 0 the loop does nothing and the panel shows a pass without new trophies.
void OpenPassAfterWins(drive::Driver& game, int wins, TavoPassType kind) {
    SeasonPass().PromoteAccount(kind);
    for (int win = 0; win < wins; ++win) SeasonPass().ClaimTrophie();
    // Leaves the last shown tier one below the current one: at tier 4 it stores 3, so the panel
    // still has a step to play. This must follow the wins, which can raise the tier, and the wait
    // of four seconds gives the step time.
    SeasonPass().lastShownTierNumber.Set(SeasonPass().GetCurrentTierNumber() - 1);
    OpenOverlay<Panel_TavoPass>().SetUp();
    game.Wait(4);
}

}  // namespace

GALLERY(Panel_TavoPass) {
    OpenPassAfterWins(game, 6, TavoPassType::BattlePass);
    game.Run("tap tier[4].otherRewards.rewardButton");
}

GALLERY_LEAVES_OUT(Panel_TavoPass_Tier, "a row of Panel_TavoPass");
GALLERY_LEAVES_OUT(Panel_TavoPass_Tier_Reward, "a reward of a row of Panel_TavoPass");

GALLERY(Panel_TavoPass_Vault) {
    // Sixty wins carry the pass far enough for its vault, beyond the tiers.
    OpenPassAfterWins(game, 60, TavoPassType::PremimumPass);
    game.Run("tap freePassButton");
}
GALLERY(PassCloud) {
    OpenPassAfterWins(game, 0, TavoPassType::Normal);
    // A reward of the paid row is tapped on a Normal pass, so the cloud explains it instead of the
    // reward being claimed.
    game.Run("tap tier[0].premiumReward.rewardButton");
}
GALLERY(Popup_TavoPassIntro) {
    OpenOverlay<Popup_TavoPassIntro>().SetUp();
}
GALLERY(Popup_TavoPassFlow) {
    FlowPopup::Open<Popup_TavoPassFlow>();
}
GALLERY(Popup_Promote) {
    OpenPassOffer();
}
GALLERY(Popup_PromoteToTavoPass) {
    OpenPassOfferFor(TavoPassType::BattlePass);
}
GALLERY(Popup_PromoteToPremium) {
    OpenPassOfferFor(TavoPassType::PremimumPass);
}
GALLERY(TavoPassSection) {
    game.Run({"level", "play lose"});
}

GALLERY(GoldenTileTrack) {
    GoldenTileTrack::Instance()->giveGoldenTileWithoutAnimation(13);
}
GALLERY(Popup_GoldenTile) {
    game.Run("tap goldenTrackButton");
}
GALLERY(Popup_GoldenTileReward) {
    // Progress is added first, and the wait holds until the reward popup offers its collectButton.
    GoldenTileTrack::Instance()->AddToTrackProgress(10);
    game.Run("until collectButton");
}

}  // namespace nelka
