/*
 * Draws the referral, gift code and developer announcement screens. Referral entries started from
 * scratch set the player up before the game starts and then reach their popup through menu taps,
 * with server replies or failures arranged first. Announcement entries share one seeded record,
 * which each alters through a callback before the popup receives it. The rest open a popup with
 * fixed data or walk through the settings.
 */
#include "competition/announcements/Popup_DeveloperAnnouncement.h"
#include "competition/gifts/GiftManager.h"
#include "competition/gifts/Popup_GiftCodeReward.h"
#include "competition/referral/Popup_ReferralCodePrize.h"
#include "competition/referral/Popup_ReferralQuestionMsg.h"
#include "competition/referral/ReferralManager.h"
#include "engine/Assets.h"
#include "gallery/Gallery.h"

namespace nelka {
namespace {

// The stored values are set before start, so the game comes up with them in place; dismiss then
// clears what opened over the menu, leaving referralButton free to tap.
void StartAsInviter(drive::Driver& game) {
    game.Run(
        {"player 20", "set REFERRAL_UNLOCKED_PERSON 0", R"(set REFERRAL_CLAIMED_PERSON "[true]")", "start", "dismiss"});
}

// The callback edits a copy of the first seeded announcement, so an entry states only what differs
// and the loaded content stays unchanged. The seed must hold at least one announcement, as front()
// has no result for an empty list.
void Announce(const std::function<void(DeveloperAnnouncement&)>& change) {
    const auto seed = LoadContent<DeveloperAnnouncements>("server/storage/announcement/developer_announcement.json");
    DeveloperAnnouncement announcement = seed.Announcements.front();
    change(announcement);
    OpenOverlay<Popup_DeveloperAnnouncement>().Setup({announcement});
}

}  // namespace

GALLERY_FROM_SCRATCH(ReferralUI) {
    StartAsInviter(game);
}

GALLERY_FROM_SCRATCH(Popup_Referral) {
    StartAsInviter(game);
    game.Run({"mate a refer", "mate b refer", "tap referralButton"});
}

GALLERY_FROM_SCRATCH(Popup_Referral_Offline) {
    StartAsInviter(game);
    // The failure is arranged before the tap, so it is in force when the popup asks for its data.
    game.Run({"server fail get_referral_data", "tap referralButton"});
}

GALLERY_FROM_SCRATCH(Popup_ReferralCode) {
    StartAsInviter(game);
    // Each until holds the next tap back until its button or field exists, since the code popup is
    // reached through the referral popup.
    game.Run({"tap referralButton", "until submitButton", "tap submitButton", "until inputField", "tap inputField",
              "type K7MQ2X", "tap okButton"});
}

GALLERY(Popup_ReferralCodePrize) {
    // Index 1 takes the second step reward, so the manager's data needs at least two.
    OpenOverlay<Popup_ReferralCodePrize>().Setup(ServiceLocator::Find<ReferralManager>().data.stepRewards[1], {});
}

GALLERY(Popup_ReferralQuestionMsg) {
    OpenOverlay<Popup_ReferralQuestionMsg>().Setup({});
}

GALLERY_FROM_SCRATCH(Popup_PublicGiftCode) {
    // Both clocks are set before start, and dismiss is given the popup's name so that it is the
    // one left on screen.
    game.Run({"clock both 2026-03-25T12:00:00", "player 20", "start", "dismiss Popup_PublicGiftCode"});
}

GALLERY(Popup_VerifyGiftCode) {
    game.Run({"tap settingsButton", "until giftCodeButton", "tap giftCodeButton"});
}

GALLERY(Popup_GiftCodeReward) {
    using enum BundleRewardType;
    // The numbers are amounts per reward type, so this bundle shows 200 coins beside single
    // boosters, with two gems counted apart from the list.
    const RewardList rewards = {{Coin, 200}, {Shuffle, 1}, {Stash, 1}, {Undo, 2}, {InfiniteEnergy, 30}};
    OpenOverlay<Popup_GiftCodeReward>().Setup({.Rewards = {.rewards = rewards}, .GemCount = 2}, "NELKA");
}

GALLERY(Popup_DeveloperAnnouncement) {
    Announce([](DeveloperAnnouncement&) {});
}

GALLERY(Popup_DeveloperAnnouncement_Portrait) {
    Announce([](DeveloperAnnouncement& announcement) {
        // Combines a portrait frame, a picture path with nothing behind it and a long text. The
        // space added before repeating keeps the nine copies from running together.
        announcement.aspect = MediaAspect::Portrait;
        announcement.MediaURL = "/missing.png";
        announcement.Message = (announcement.Message + ' ').repeated(9);
    });
}

/// The server takes an operator's note of any length: one of three thousand characters scrolls.
GALLERY(Popup_DeveloperAnnouncement_Long) {
    Announce([](DeveloperAnnouncement& announcement) {
        announcement.mediaType = AnnouncementMediaType::None;
        announcement.Message = gallery::LongText(3000);
    });
}

GALLERY(Popup_DeveloperAnnouncement_Plain) {
    Announce([](DeveloperAnnouncement& announcement) {
        // With no media and no change to the message, this shows the seeded text alone, of the
        // kind that stays until taken down.
        announcement.mediaType = AnnouncementMediaType::None;
        announcement.type = AnnouncementType::ShownTillTakenDown;
    });
}

}  // namespace nelka
