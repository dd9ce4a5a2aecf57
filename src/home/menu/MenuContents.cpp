/*
 * Fills the menu scene in one pass, creating each feature under the slot kept for it, or on the
 * menu's own node when it has no button. Features that have to call the menu are handed it here.
 * Most are created at once, but two wait in the menu's turn queue and start only when their turn
 * comes. Nothing is kept from the calls, so the order of the lines is all that this function
 * decides.
 */
#include "home/menu/MenuContents.h"

#include "competition/gifts/GiftUI.h"
#include "competition/referral/ReferralUI.h"
#include "competition/tournament/entry/TournamentUI.h"
#include "economy/golden_reserve/GoldenReserveUI.h"
#include "economy/offers/menu/BasicRemoteOfferUI.h"
#include "economy/offers/menu/OffersUI.h"
#include "economy/update_reward/UpdateRewardUi.h"
#include "events/challenge/ChallengeUi.h"
#include "events/daily_puzzle/DailyPuzzleUI.h"
#include "events/fish_race/KoiFishUI.h"
#include "events/golden_track/GoldenTileTrack.h"
#include "events/lucky_bonus/LuckyBonusUI.h"
#include "events/season_pass/TavoPassUI.h"
#include "events/welcome_back/WelComeBackUi.h"
#include "events/win_streak/WinStreakUI.h"
#include "home/album/CollectionMenuUI.h"
#include "home/menu/MainMenuUI.h"
#include "home/notices/Popup_Instagram.h"
#include "home/restore/SaveSystemUI.h"
#include "home/room/RoomManager.h"
#include "services/promotion/PromotionUI.h"
#include "social/clans/page/ClanTab.h"
#include "social/leaderboards/page/LeaderBoardTab.h"
#include "social/profile/screens/ProfileUI.h"

namespace nelka {

// One line for each. A rail shows its buttons in this order, and popups that open by themselves take turns in it.
void PlaceMenuContents(MainMenuUI& menu, const MenuSlots& slots) {
    // Pages
    Instantiate<RoomManager>(
        slots.backdrop, menu,
        RoomSlots{.foreground = slots.foreground, .roomPage = slots.roomPage, .roomButton = slots.roomButton});
    // It gets the foreground besides its page, because the page ends above the tab bar and the
    // foreground lies in front of the bars.
    Instantiate<CollectionMenuUI>(slots.albumPage, slots.foreground);
    Instantiate<ClanTab>(slots.clanPage);
    Instantiate<LeaderBoardTab>(slots.leaderboardPage, menu);

    // Top bar and track
    Instantiate<ProfileUI>(slots.profile, menu);
    Instantiate<GoldenTileTrack>(slots.track);

    // The rail of live events
    Instantiate<TavoPassUI>(slots.eventRail);
    Instantiate<KoiFishUI>(slots.eventRail);
    Instantiate<WinStreakUI>(slots.eventRail);
    Instantiate<DailyPuzzleUI>(slots.eventRail);
    Instantiate<ChallengeUi>(slots.eventRail, menu);
    Instantiate<LuckyBonusUI>(slots.eventRail);
    Instantiate<TournamentUI>(slots.eventRail);

    // The rail of offers and gifts
    Instantiate<GoldenReserveUI>(slots.offerRail);
    Instantiate<OffersUI>(slots.offerRail);
    Instantiate<BasicRemoteOfferUI>(slots.offerRail);
    Instantiate<ReferralUI>(slots.offerRail, menu);
    Instantiate<PromotionUI>(slots.offerRail);
    Instantiate<TorvikPromotionUI>(slots.offerRail);

    // Without a button of their own
    Attach<SaveSystemUI>(menu.node);
    Attach<WelComeBackUi>(menu.node);
    // UpdateRewardUi is not created until its turn comes. The menu is the owner of the turn, so
    // the turn lapses with it and the captured reference is not used after the menu has gone. The
    // inner call can leave out its argument only because `menu` is a MainMenuUI: MenuPort declares
    // no default for it.
    menu.TakeTurn(menu,
                  [&menu] { Attach<UpdateRewardUi>(menu.node, [&menu] { menu.DisplayLevelChestRewardAnimation(); }); });
    // ShowIfDue checks the level and the saved flag when the turn comes, not now. If the popup is
    // not due, the turn passes without opening anything.
    menu.TakeTurn(menu, Popup_Instagram::ShowIfDue);
    // Attached at once, so it exists before either of the two turns queued above can run.
    Attach<GiftUI>(menu.node, menu);
}

}  // namespace nelka
