#include "social/clans/chat/ClanMessage.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "events/season_pass/TavoPassManager.h"
#include "events/season_pass/offers/PassOffers.h"
#include "social/PlayerText.h"
#include "social/clans/ClanContent.h"
#include "social/clans/ClanRules.h"
#include "social/profile/AvatarView.h"
#include "social/report/Popup_Report.h"

namespace nelka {

ClanMessage::ClanMessage(const ClanMessageData& data) : sender(data.sender) {
    node.Set("isPlayerMessage", sender.isSelf);
    Child<RtlLabel>("messageTime").SetText(data.time);
    ShowSender();
    if (sender.isSelf) FollowProfile();
}

void ClanMessage::ShowSender() {
    Child<RtlLabel>("displayName").SetText(sender.name);
    Child<AvatarView>("avatar").Show(sender);
}

void ClanMessage::FollowProfile() {
    const auto follow = [this](auto& field) {
        return [this, &field](const auto& value) {
            field = value;
            ShowSender();
        };
    };
    EventBroker::OnProfileRefresh.Add(*this, follow(sender.avatarIndex));
    EventBroker::OnFrameRefresh.Add(*this, follow(sender.frameIndex));
    EventBroker::OnProfileNameRefresh.Add(*this, follow(sender.name));
}

ClanMessageNormal::ClanMessageNormal(const ClanMessageData& data) : ClanMessage(data) {
    Child<RtlLabel>("messageText").SetText(PlayerText(data.message, ClanRules::maxMessageLength));
    Child<TapButton>("reportButton").OnClick(*this, [this] { Popup_Report::Open(sender.id); });
}

ClanMessageEmoji::ClanMessageEmoji(const ClanMessageData& data) : ClanMessage(data) {
    Child<Image>("emoji").SetPicture(ClanContent::Get().EmojiOf(data.message));
}

ClanMessageSeasonPass::ClanMessageSeasonPass(const ClanMessageData& data) : ClanMessage({.sender = data.sender}) {
    const TapButton buyButton = Child<TapButton>("buyButton");
    buyButton.SetActive(ServiceLocator::Find<TavoPassManager>().IsOnSale());
    buyButton.OnClick(*this, [] { OpenPassOffer(); });
}

}  // namespace nelka
