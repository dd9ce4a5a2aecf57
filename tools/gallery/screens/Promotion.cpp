/*
 * Draws the coin advert, the sponsor's popup, the promotion of another game and the developer
 * tool. The sponsor's entries place their content on the server before the game starts, while the
 * advert's entries script its outcome before tapping. The tool has to be enabled in the settings
 * before start, so its entries share a helper for that.
 */
#include "engine/Assets.h"
#include "gallery/Gallery.h"

namespace nelka {
namespace {

/// The sponsor's popup, with its text as the operators wrote it or with another.
void ShowSponsor(drive::Driver& game, const QString& text = {}) {
    // The sponsor is built from the shipped file, with only the changed fields replaced. It is
    // made active here so that the popup has something to show whatever the file says.
    Json sponsor = ParseJsonOrThrow(Assets::Read("content/server/storage/promotion/promotion1.json"));
    sponsor["active"] = true;
    // An empty text keeps the operators' own wording, so callers that want it pass nothing.
    if (!text.isEmpty()) sponsor["promotionText"] = text;
    game.Run("server put promotion/promotion1 " + ToJsonText(sponsor));
    game.Run({"player 40", "start", "dismiss", "tap promotionButton"});
}

void StartWithDevTool(drive::Driver& game) {
    // Set before start, since the tool's button is tapped as soon as the menu is clear.
    game.settings.dev = true;
    game.Run({"player 40", "start", "dismiss", "tap DevTool.openButton"});
}

}  // namespace

GALLERY(Popup_CoinAd) {
    game.Run({"tap promotionButton"});
}

GALLERY(Popup_CoinAd_Watched) {
    // The advert's outcome is chosen before mainButton is tapped, so the watch ends in a reward.
    game.Run({"ad reward", "tap promotionButton", "until Popup_CoinAd", "tap mainButton"});
}

GALLERY(Popup_NoPromotion) {
    // The advert is watched and its popup cleared first, so the second tap on promotionButton
    // finds nothing left to offer.
    game.Run({"ad reward", "tap promotionButton", "until Popup_CoinAd", "tap mainButton", "wait 1", "tap mainButton",
              "dismiss", "tap promotionButton"});
}

GALLERY_FROM_SCRATCH(Popup_Promotion) {
    ShowSponsor(game);
}

GALLERY_FROM_SCRATCH(Popup_Promotion_Visited) {
    ShowSponsor(game);
    game.Run({"until Popup_Promotion", "tap mainButton"});
}

/// The sponsor's text has no cap on the server.
GALLERY_FROM_SCRATCH(Popup_Promotion_Long) {
    ShowSponsor(game, gallery::LongText(1500));
}

GALLERY(Popup_TorvikPromotion) {
    game.Run({"tap torvikButton"});
}

GALLERY(Popup_TorvikPromotion_Visited) {
    game.Run({"tap torvikButton", "until Popup_TorvikPromotion", "tap mainButton"});
}

GALLERY_FROM_SCRATCH(DevTool_Currencies) {
    StartWithDevTool(game);
    game.Run({"tap Currencies"});
}

GALLERY_FROM_SCRATCH(DevTool_Others) {
    StartWithDevTool(game);
    game.Run({"tap Others"});
}

GALLERY_FROM_SCRATCH(DevTool_Info) {
    StartWithDevTool(game);
    game.Run({"tap Others", "tap ShowInfo", "tap Close"});
}

GALLERY_FROM_SCRATCH(TestScene) {
    StartWithDevTool(game);
    // The name is quoted inside the command because it contains a space.
    game.Run({"tap \"Test scene\""});
}

}  // namespace nelka
