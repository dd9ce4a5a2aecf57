/*
 * Draws the clan screens, from the locked tab to a clan that the player leads. The helpers build
 * on one another: OpenPage leads to the form or the search, the search to a clan's page, and that
 * to membership, while LeadClan fills the form and creates a clan. Most entries call one helper
 * and add the last taps. Other players are acted out by "mate" commands.
 */
#include "economy/wallet/CurrencyManager.h"
#include "gallery/Gallery.h"
#include "social/clans/information/Panel_ClanProfile.h"
#include "social/clans/lives/Popup_FreeLive.h"
#include "social/report/Popup_Report.h"

namespace nelka {
namespace {

using drive::Driver;

void OpenPage(Driver& game) {
    game.Run({"tap clanTab", "until createTabButton"});
}

// Leaves the form filled in but not sent. LeadClan sends it and later names the clan again, so the
// name typed here and the one in its "join" command must stay the same.
void OpenForm(Driver& game) {
    OpenPage(game);
    game.Run({"tap createTabButton", "tap GrroupNameInput", "type یاران نلکا", "tap GroupDescriptionInput",
              "type هر روز بازی می‌کنیم و هوای هم رو داریم."});
}

void SearchClans(Driver& game, const QString& name) {
    OpenPage(game);
    game.Run({"tap searchTabButton", "tap searchInput"});
    // A separate command, since the name comes from the caller; the rest of the line after "type"
    // is the text.
    game.Run("type " + name);
    game.Run({"tap searchButton", "until ClanProfile"});
}

void OpenSampleClan(Driver& game) {
    SearchClans(game, "انار");
    game.Run({"tap ClanProfile", "until joinButton"});
}

/// A clan whose description is as long as the server allows.
void FoundTalkativeClan(Driver& game) {
    // The mate has to found the clan before the search, which waits for a ClanProfile to turn up.
    // The search uses the first word of the clan's name.
    const Json clan = {{"group_name", "گپ و گفت"}, {"description", gallery::LongText(120)},
                       {"group_location", "یزد"},  {"group_icon", "4"},
                       {"group_capacity", 50},     {"is_public", true}};
    game.Run("mate سارا found " + ToJsonText(clan));
    SearchClans(game, "گپ");
}

void JoinSampleClan(Driver& game) {
    OpenSampleClan(game);
    game.Run({"tap joinButton", "until sendButton", "wait 1"});
}

/// The player leads a clan of four, and has a co-leader.
void LeadClan(Driver& game) {
    ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, 500);
    OpenForm(game);
    game.Run({"tap cityButton", "until CityButton[4]", "tap CityButton[4]", "until decreaseButton",
              "tap decreaseButton", "tap decreaseButton", "tap createButton", "until sendButton"});
    for (int number = 0; const QString name : {"شیرین", "آرش کمانگیر", "مامان پری"}) {
        const Json profile{
            {"avatarIndex", ++number * 3 - 1}, {"avatarFrame", number}, {"level_number", 190 - 40 * number}};
        // The quotes keep a name with a space, such as the second one, together as one argument.
        game.Run(QString("mate \"%1\" account %2").arg(name, ToJsonText(Json{{"metadata", profile}})));
        game.Run(QString("mate \"%1\" join \"یاران نلکا\"").arg(name));
    }
    // Promotes the first member and waits until the button to demote appears. With two others left
    // as they were, AskAsLeader can find buttons for both promoting and demoting.
    game.Run({"tap clanBar", "until Button_PromoteCoLeader[0]", "tap Button_PromoteCoLeader[0]", "until confirmButton",
              "tap confirmButton", "until Button_DemoteCoLeader"});
}

// Taps a button on the list of members that LeadClan leaves open, and so brings up the question
// that belongs to it.
void AskAsLeader(Driver& game, const QString& button) {
    LeadClan(game);
    game.Run("tap " + button);
}

}  // namespace

// Starts from scratch because the usual home screen belongs to player 120, too far on for this
// picture.
GALLERY_FROM_SCRATCH(ClanTab_Locked) {
    game.Run({"player 10", "start", "dismiss", "tap clanTab"});
}

// The tab is opened while the server still answers; the wait gives the game time to notice that it
// is gone.
GALLERY(ClanTab_Offline) {
    game.Run({"tap clanTab", "server down", "wait 5"});
}

GALLERY(ClanTab_Join) {
    OpenPage(game);
}

GALLERY(ClanTab_Search) {
    OpenPage(game);
    game.Run("tap searchTabButton");
}

GALLERY(ClanTab_Create) {
    OpenForm(game);
}

GALLERY(Popup_GroupLogo) {
    OpenForm(game);
    game.Run("tap iconButton");
}

GALLERY(Popup_LocationTag) {
    OpenForm(game);
    game.Run("tap cityButton");
}

GALLERY(Popup_information) {
    OpenSampleClan(game);
}

GALLERY(ClanTab_Search_Long) {
    FoundTalkativeClan(game);
}

GALLERY(Popup_information_Long) {
    FoundTalkativeClan(game);
    game.Run({"tap ClanProfile", "until joinButton"});
}

GALLERY(Popup_information_Leader) {
    LeadClan(game);
}

GALLERY(Popup_ClanEdit) {
    AskAsLeader(game, "clanEditButton");
}

GALLERY(Popup_PromoteMember) {
    AskAsLeader(game, "Button_PromoteCoLeader");
}

GALLERY(Popup_DemoteMember) {
    AskAsLeader(game, "Button_DemoteCoLeader");
}

GALLERY(Popup_Kikout) {
    AskAsLeader(game, "Button_KickPlayer");
}

GALLERY(Popup_LeaveGroup) {
    AskAsLeader(game, "leaveButton");
}

GALLERY(PlayerClan) {
    JoinSampleClan(game);
    game.Run({"tap messageInput", "type سلام به همه! خوشحالم که اینجام", "tap sendButton"});
}

GALLERY(PlayerClan_Requests) {
    LeadClan(game);
    // The clan's type is changed and saved before نیلوفر asks to join, and the player's own
    // request is sent before شیرین gives. The mates named here, apart from نیلوفر, are members
    // already through LeadClan. Raw strings spare the quotes within the commands their escapes.
    game.Run({"tap clanEditButton", "until typeButton", "tap typeButton", "tap saveButton", "back", "wait 1", "back",
              "until requestButton", "tap requestButton", "wait 1", "mate شیرین give", R"(mate شیرین send {"type": 9})",
              R"(mate "مامان پری" ask)", R"(mate "آرش کمانگیر" send {"type": 1, "content": "1"})",
              R"(mate نیلوفر join "یاران نلکا")"});
}

GALLERY(Popup_Emoji) {
    JoinSampleClan(game);
    game.Run("tap emojiButton");
}

GALLERY(Popup_FreeLive) {
    JoinSampleClan(game);
    // Moves the server's clock six minutes past the request in two steps, with a second after each
    // for the game to follow.
    game.Run({"tap requestButton", "wait 1", "clock server +4m", "wait 1", "clock server +2m", "wait 1"});
    OpenOverlay<Popup_FreeLive>();
}

GALLERY(Popup_FreeLive_Empty) {
    // Opened straight from home, without joining a clan or asking for hearts first, in contrast to
    // the entry above.
    OpenOverlay<Popup_FreeLive>();
}

GALLERY(Popup_Report) {
    Popup_Report::Open({});
}

GALLERY(Panel_ClanProfile) {
    JoinSampleClan(game);
    OpenOverlay<Panel_ClanProfile>().Setup();
}

}  // namespace nelka
