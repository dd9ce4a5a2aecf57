// What the traveller does between levels.

#include "drive/Finder.h"
#include "drive/WayOut.h"
#include "drive/journey/Traveller.h"
#include "home/menu/MenuPort.h"
#include "home/room/RoomChoices.h"
#include "home/room/RoomManager.h"
#include "home/room/RoomSystem.h"

namespace nelka::drive {
namespace {

/// What they tap on a screen, in this order, if it is there to be tapped. On any other it is "claimButton".
const std::map<QString, QStringList> wishes = {
    {"Popup_SignIn", {"userNameInputField", "saveNameButton", "saveAvatarButton"}},
    {"Popup_Referral", {"itemButton"}},
    {"Popup_DeveloperAnnouncement", {"actionButton"}},
    {"Popup_Instagram", {"mainButton", "mainButton"}},
    {"Popup_CoinAd", {"mainButton", "mainButton"}},
    {"Popup_TorvikPromotion", {"mainButton", "mainButton"}},
    {"Popup_TavoPassIntro", {"startButton"}},
    {"Panel_TavoPass", {"claimButton", "claimButton", "claimButton"}},
    {"PopupKoiFishUnlock", {"startButton"}},
    {"Panel_KoiFish", {"playerRewardButton"}},
    {"Panel_DailyPuzzle", {"chestClaimButton"}},
    {"Panel_Tournament", {"questButton", "questButton", "questButton", "questButton", "chest[0]", "chest[1]"}},
};
/// A race is decided only after the fish have swum; a pass counts up its tiers first.
const std::map<QString, double> secondsToWatch = {{"Panel_KoiFish", 4}, {"Panel_TavoPass", 2}, {"Panel_Tournament", 1}};
// Below this many coins the lucky bonus is left alone.
constexpr int coinsToGamble = 1000;
// Compared for equality, so the purchase happens on this sitting alone. As 17 % 6 is 5, the
// profile is visited on the same one.
constexpr int sittingOfThePurchase = 17;

// Looked up afresh on each call, because the story can change the current room in the middle of
// Decorate. A room manager with a current room must exist.
RoomSystem& Room() {
    return *RoomManager::Instance()->currentRoomSystem;
}

// The first object, in the order of the room's data, for which no option has been chosen yet; null
// once the room is complete. The choices are read anew on each call, so the answer moves on after
// every "decorate".
const ObjectData* NextObject() {
    const RoomChoices choices(Room().currentRoomIndex);
    const auto& objects = Room().Data().objects;
    const auto isBare = [&](const ObjectData& object) { return !choices.OptionOf(object.nameToSave); };
    const auto found = std::ranges::find_if(objects, isBare);
    return found == objects.end() ? nullptr : &*found;
}

// Names are gathered before the first visit, rather than nodes, since a visit may change the
// rails. Visit then checks whether each button is still there.
QStringList RailButtons() {
    QStringList names;
    for (const char* rail : {"eventRail", "offerRail", "track"}) {
        for (const Node& button : TappableNodes(FindNode(rail))) names << button.Name();
    }
    return names;
}

// Climbs from the node to the nearest ancestor that has a contentY, and scrolls that list to the
// node. A node outside such a list is left where it is.
void ScrollTo(const Node& node) {
    Node list = node;
    while (list && !list.Has("contentY")) list = list.Parent();
    if (list) As<ScrollList>(list).SetOffset(As<ScrollList>(list).OffsetOf(node));
}

}  // namespace

// Spends diamonds on the room, object by object. The outer loop goes round once per trip to the
// room screen, and also enters when the room is already complete, since the story then has to be
// played to reach the next one. It stops when the next object costs more than is owned or the
// button is out of sight.
void Traveller::Decorate() {
    while (Sees("roomButton") && (!NextObject() || NextObject()->costAmount <= Owned("Diamond"))) {
        Press("roomButton");
        if (!NextObject()) game.Run("story");  // the way on to the next room
        while (NextObject() && NextObject()->costAmount <= Owned("Diamond")) {
            game.Run("dismiss");
            // The sitting picks the option, so one visit uses the same option number throughout
            // and later sittings vary it.
            game.Run(QString("decorate %1 %2").arg(NextObject()->nameToSave).arg(sitting % roomOptionCount));
        }
        if (!NextObject()) {
            Press("roomRewardPanel");
            game.Run("until tabToContinuePanel");
            // The index counts from zero, so room 0 is noted as room 1. It must be read before
            // "story" below, which leads on to the next room.
            diary.Sketch(QString("room_%1").arg(Room().currentRoomIndex + 1));
            diary.Note(QString("room %1 finished").arg(Room().currentRoomIndex + 1));
            game.Run({"tap tabToContinuePanel", "story"});
        }
        game.Run("gohome");
    }
}

// The rails, puzzle, lucky bonus and clan get their chance at every sitting. The rest takes turns
// by the remainder of six: sitting 7 sees the album, 9 the leaderboard, 11 the profile, and even
// sittings none of them.
void Traveller::RunErrands() {
    for (const QString& button : RailButtons()) Visit(button);
    if (Sees("dailyPuzzleButton")) PlayDailyPuzzle();
    if (Sees("luckyBonusButton") && Owned("Coin") >= coinsToGamble) PlayLuckyBonus();
    VisitClan();
    if (sitting % 6 == 1) VisitAlbum();
    if (sitting % 6 == 3) VisitLeaderboard();
    if (sitting % 6 == 5) Visit("profileButton");
    if (sitting == sittingOfThePurchase) Shop();
}

void Traveller::Visit(const QString& button) {
    if (!Sees(button)) return;
    Press(button);
    diary.Note("visit " + button);
    // An explanation may lie over the screen itself.
    Weak<Overlay> met;
    // Run again and again by Persist until the menu is idle. Each new overlay is sketched and
    // collected from once; when the same one is still up on the next pass, or none is, the way
    // leads home. So an explanation gets its turn first, then the screen beneath it.
    const auto lookAround = [&](Driver&) {
        if (!ShownOverlay() || ShownOverlay() == met.Get()) return HeadHome(game);
        met = ShownOverlay();
        game.Wait(0.6);
        // The overlay may have closed by itself during the wait, which empties the weak reference;
        // the next pass then looks again.
        if (!met) return;
        diary.Sketch(ClassName(*met));
        Collect();
    };
    Persist(game, lookAround, [] { return MenuPort::Find() && MenuPort::Find()->IsIdle(); });
}

/// Takes whatever the overlay with the focus gives away.
void Traveller::Collect() {
    const Weak<Overlay> screen = ShownOverlay();
    if (!screen) return;
    // The name is taken now, because a tap below may close the screen while its name is still
    // needed for the remaining wishes.
    const QString screenName = ClassName(*screen);
    if (secondsToWatch.contains(screenName)) game.Wait(secondsToWatch.at(screenName));
    for (const QString& name : wishes.contains(screenName) ? wishes.at(screenName) : QStringList{"claimButton"}) {
        // Each wish is looked up anew inside this screen, so a name listed three times can find a
        // different button each time. One that is missing is passed over without waiting.
        const Node button = FindNode(screenName + '.' + name);
        if (!button) continue;
        ScrollTo(button);
        // Gives the scrolled list a frame to settle before the button is tested and its position
        // read.
        game.Step();
        if (!CanTap(button)) continue;
        game.Tap(button.ScreenPosition());
        // Only a text field has a maximumLength, so this types a name into the field that was just
        // tapped.
        if (button.Has("maximumLength")) game.Run("type مسافر");
        diary.Note(screenName + '.' + name);
        game.Wait(screenName == "Panel_Tournament" ? 3 : 1);
    }
}

void Traveller::PlayDailyPuzzle() {
    Press("dailyPuzzleButton");
    // Without a heart the puzzle is not started. A loss here leaves the count of failures alone,
    // as that belongs to the current level, but PlayBoard may still spend coins on a continue.
    if (!FindNode("playImage") && Owned("Heart") > 0) {  // a day that needs no ad
        game.Run("daily_puzzle");
        if (PlayBoard(false)) CollectWin();
    }
    game.Run("gohome");
}

void Traveller::PlayLuckyBonus() {
    Press("luckyBonusButton");
    game.Run({"lucky win", "tap Panel_LuckyBonus.claimButton", "gohome"});
}

void Traveller::VisitClan() {
    Press("clanTab");
    game.Wait(1);
    // The search tab is taken as the sign of having no clan yet. The first clan listed is joined,
    // and the checks below then run on its chat in the same visit.
    if (Sees("searchTabButton")) {
        diary.Sketch("clans");
        for (const char* name : {"ClanProfile[0]", "joinButton"}) Press(name);
        game.Run("until sendButton");
    }
    if (Sees("requestButton")) Press("requestButton");
    if (Sees("addHeart")) Press("addHeart");
    if (Sees("sendButton")) diary.Sketch("clan_chat");
    game.Run("gohome");
}

void Traveller::VisitAlbum() {
    Press("albumTab");
    // Integer division rounds down, so level 257 gives 200. As Sketch draws a name once, this
    // makes one picture per hundred levels; the leaderboard below does the same by fifties, with
    // 250.
    diary.Sketch(QString("album_from_level_%1").arg(Owned("Level") / 100 * 100));
    for (const char* tab : {"journeyButton", "gemsButton"}) Press(tab);
    game.Run({"dismiss", "gohome"});
}

void Traveller::VisitLeaderboard() {
    Press("leaderboardTab");
    game.Wait(1);
    diary.Sketch(QString("leaderboard_from_level_%1").arg(Owned("Level") / 50 * 50));
    game.Run("gohome");
}

/// The one thing that they buy with money.
void Traveller::Shop() {
    for (const char* name : {"shopButton", "buyButton[0]"}) Press(name);
    game.Run("gohome");
}

}  // namespace nelka::drive
