/*
 * Builds the state in which each kind of chat item is made, and wires what the item does
 * afterwards. A kind's static Look starts from the base map and adds its own entries, while the
 * constructors attach buttons and profile events. The base keeps its own copy of the sender's
 * card, which an item of the player's own updates and shows again when the profile changes.
 */
#include "social/clans/chat/ClanMessage.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "events/season_pass/TavoPassManager.h"
#include "events/season_pass/offers/PassOffers.h"
#include "social/PlayerText.h"
#include "social/clans/ClanContent.h"
#include "social/clans/ClanRules.h"
#include "social/profile/AvatarData.h"
#include "social/report/Popup_Report.h"

namespace nelka {

QVariantMap ClanMessage::Look(const ClanMessageData& data) {
    QVariantMap look = SenderLook(data.sender);
    look.insert({{"isPlayerMessage", data.sender.isSelf}, {"timeText", data.time}});
    return look;
}

// Kept apart from Look so that a profile change can set name, face and frame again without
// touching the text or the time.
QVariantMap ClanMessage::SenderLook(const PlayerCard& sender) {
    const AvatarData& avatars = AvatarData::Get();
    return {{"senderName", sender.name},
            {"face", avatars.AvatarAt(sender.avatarIndex)},
            {"faceFrame", avatars.FrameAt(sender.frameIndex).sprite}};
}

ClanMessage::ClanMessage(const ClanMessageData& data) : sender(data.sender) {
    if (sender.isSelf) FollowProfile();
}

void ClanMessage::FollowProfile() {
    // The handler runs long after this call, so the field it refers to must belong to the item's
    // own `sender`, not to the constructor's `data`. Each handler writes one field and then shows
    // the whole card again.
    const auto follow = [this](auto& field) {
        return [this, &field](const auto& value) {
            field = value;
            for (const auto& [property, shown] : SenderLook(sender).asKeyValueRange())
                node.Set(qPrintable(property), shown);
        };
    };
    EventBroker::OnProfileRefresh.Add(*this, follow(sender.avatarIndex));
    EventBroker::OnFrameRefresh.Add(*this, follow(sender.frameIndex));
    EventBroker::OnProfileNameRefresh.Add(*this, follow(sender.name));
}

QVariantMap ClanMessageNormal::Look(const ClanMessageData& data) {
    QVariantMap look = ClanMessage::Look(data);
    // The same limit that PlayerClan sets on the input field, applied here to a message from any
    // sender.
    look.insert("text", PlayerText(data.message, ClanRules::maxMessageLength));
    return look;
}

ClanMessageNormal::ClanMessageNormal(const ClanMessageData& data) : ClanMessage(data) {
    Child<TapButton>("reportButton").OnClick(*this, [this] { Popup_Report::Open(sender.id); });
}

QVariantMap ClanMessageEmoji::Look(const ClanMessageData& data) {
    QVariantMap look = ClanMessage::Look(data);
    // The message is the index that Popup_Emoji sent, not a picture.
    look.insert("picture", ClanContent::Get().EmojiOf(data.message));
    return look;
}

QVariantMap ClanMessageSeasonPass::Look(const ClanMessageData& data) {
    // Passes on the sender alone, so `timeText` stays empty. The constructor below does the same.
    return ClanMessage::Look({.sender = data.sender});
}

ClanMessageSeasonPass::ClanMessageSeasonPass(const ClanMessageData& data) : ClanMessage({.sender = data.sender}) {
    const TapButton buyButton = Child<TapButton>("buyButton");
    // Asked once, when the item is made.
    buyButton.SetActive(ServiceLocator::Find<TavoPassManager>().IsOnSale());
    buyButton.OnClick(*this, [] { OpenPassOffer(); });
}

}  // namespace nelka
