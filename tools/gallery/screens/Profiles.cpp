/*
 * Draws the player's profile and its editor, the sign-in popups, another player's card and the
 * leaderboard. The helpers build on one another: the editor is reached through the player's own
 * profile, which is first given a name, an avatar and stats. The leaderboard helper adds a score
 * before its tab is opened, and entries for locked tabs start a low level player instead.
 * Everything is reached by tapping the menu, except popups that can be opened with ready data.
 */
#include "core/StatManager.h"
#include "gallery/Gallery.h"
#include "social/leaderboards/LeaderBoardManager.h"
#include "social/leaderboards/Popup_LeaderboardReward.h"
#include "social/profile/BadgeStats.h"
#include "social/profile/ProfileManager.h"
#include "social/profile/screens/Panel_Profile.h"
#include "social/profile/screens/Popup_SignIn.h"

namespace nelka {
namespace {

using drive::Driver;

// The name, avatar and stats are written before the tap because the panel shows what the manager
// holds when it opens. It must be called from the home menu, where profileButton is, and it
// returns once the edit button exists.
void OpenOwnProfile(Driver& game) {
    ProfileManager& profile = ServiceLocator::Find<ProfileManager>();
    profile.SetProfileName("شیرین‌بانو");
    profile.SetAvatarIndex(10);
    profile.AddStat(ProfileStats::first_try_win, 87);
    profile.AddStat(ProfileStats::daily_puzzle_level_done, 23);
    profile.AddStat(ProfileStats::koi_fish_first_wins, 4);
    profile.AddStat(ProfileStats::challangeDone, 6);
    game.Run({"tap profileButton", "until editProfileButton"});
}

void OpenEditor(Driver& game) {
    OpenOwnProfile(game);
    game.Run({"tap editProfileButton", "until frameTabButton"});
}

// The score goes in first and gets half a second before the tab opens. The wait for prizeChest
// needs a board that loads, so this helper does not suit the offline or locked tab.
void OpenLeaderboard(Driver& game, int score) {
    ServiceLocator::Find<ProfileManager>().SetProfileName("شیرین‌بانو");
    ServiceLocator::Find<LeaderBoardManager>().AddScore(score, 0);
    game.Run({"wait 0.5", "tap leaderboardTab", "until prizeChest"});
}

}  // namespace

GALLERY(Panel_Profile) {
    ServiceLocator::Find<StatManager>().AddStat(BadgeStats::Dizi, 2, true);
    // Finds a clan by search and joins it, so the profile has one to show. The closing gohome is
    // needed because OpenOwnProfile starts from a button of the menu.
    game.Run({"tap clanTab", "until searchTabButton", "tap searchTabButton", "tap searchInput", "type انار",
              "tap searchButton", "until ClanProfile", "tap ClanProfile", "until joinButton", "tap joinButton",
              "until sendButton", "gohome"});
    OpenOwnProfile(game);
}

GALLERY(Panel_Profile_Other) {
    // The card is filled in by hand, so no server player is needed. Stats left out of the list are
    // simply absent from the card.
    OpenOverlay<Panel_Profile>().Setup(PlayerCard{.name = "آرش کمانگیر",
                                                  .avatarIndex = 13,
                                                  .frameIndex = 9,
                                                  .levelNumber = 284,
                                                  .stats = {{ProfileStats::first_try_win, 190},
                                                            {ProfileStats::decorated_objects, 77},
                                                            {ProfileStats::decorated_rooms, 10}}});
}

GALLERY(Popup_SignIn) {
    OpenOverlay<Popup_SignIn>().Setup({});
}

GALLERY(Popup_SignIn_Avatar) {
    OpenOverlay<Popup_SignIn>().Setup({});
    // Saving the name moves the popup on to its avatar step, where ProfileItem[6] is the seventh
    // picture.
    game.Run({"until userNameInputField", "tap userNameInputField", "type شیرین", "tap saveNameButton", "wait 0.2",
              "tap ProfileItem[6]"});
}

GALLERY(Popup_ProfileEdit) {
    OpenEditor(game);
}

GALLERY_FROM_SCRATCH(Popup_ProfileEdit_Frames) {
    // A player at level 30 is started first, so that frames have a progress to be judged against
    // before one is chosen.
    game.Run({"player 30", "start", "dismiss"});
    OpenEditor(game);
    game.Run({"tap frameTabButton", "wait 0.2", "tap ProfileItem[8]"});
}

GALLERY(Popup_ProfileQuit) {
    OpenEditor(game);
    // An avatar is chosen and not saved, so going back raises the question about leaving.
    game.Run({"tap ProfileItem[2]", "back"});
}

GALLERY(Popup_EditUsername) {
    // Counts one name change as already made, before the popup opens and decides what a further
    // change takes.
    ServiceLocator::Find<ProfileManager>().SetProfileNameChangeCount(1);
    OpenEditor(game);
    game.Run("tap editNameButton");
}

GALLERY_FROM_SCRATCH(ProfileUI_Locked) {
    // Level 10 is too low for the profile, so the tap shows the locked state and no edit button is
    // waited for.
    game.Run({"player 10", "start", "dismiss", "tap profileButton"});
}

GALLERY(LeaderBoardTab) {
    OpenLeaderboard(game, 40);
}

GALLERY(LeaderBoardTab_Prize) {
    OpenLeaderboard(game, 500);
    // On the monthly tab the list is first sent to its bottom, and the pauses let each move finish
    // before prizeChest[1], the second chest, is tapped.
    game.Run({"tap monthlyTabButton", "wait 0.3", "tap bottomButtom", "wait 0.6", "tap prizeChest[1]"});
}

GALLERY(LeaderBoardTab_AllTime) {
    OpenLeaderboard(game, 0);
    game.Run("tap globalTabButton");
}

GALLERY(LeaderBoardTab_Offline) {
    // Waits twelve seconds in place of looking for a chest, which gives the request time to fail
    // and the offline state time to appear.
    game.Run({"server down", "tap leaderboardTab", "wait 12"});
}

GALLERY_FROM_SCRATCH(LeaderBoardTab_Locked) {
    game.Run({"player 10", "start", "dismiss", "tap leaderboardTab"});
}

GALLERY(Popup_LeaderBoardInfo) {
    OpenLeaderboard(game, 0);
    game.Run("tap LeaderBoardTab.infoButton");
}

GALLERY(Popup_LeaderboardReward) {
    OpenOverlay<Popup_LeaderboardReward>().Setup(LeaderboardRewardType::weekly_leaderboard_reward_rank1, 1);
}

}  // namespace nelka
