/*
 * Shows who applies to the clan and sends the officer's answer through ClanManager. The item is
 * marked as answered before the request goes out; success destroys it, and failure takes the mark
 * back so that it can be answered again.
 */
#include "social/clans/chat/ClanMessageJoinRequest.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "social/Toasts.h"
#include "social/clans/ClanManager.h"
#include "social/clans/chat/ChatRules.h"
#include "social/profile/PlayerCard.h"

namespace nelka {

QVariantMap ClanMessageJoinRequest::Look(const JoinRequest& request) {
    return {{"applicantName", PlayerCard::NameFrom(request.display_name)}};
}

ClanMessageJoinRequest::ClanMessageJoinRequest(const JoinRequest& request) {
    const auto onFailure = [this] {
        node.Set("isAnswered", false);
        ShowConnectionFailure();
    };
    // One path for both buttons, which differ only in the manager's method. The application is
    // captured by copy, because the constructor's reference may be gone when a button is tapped.
    const auto answer = [=, this](void (ClanManager::*send)(const JoinRequest&, Reply<>)) {
        node.Set("isAnswered", true);
        (ServiceLocator::Find<ClanManager>().*send)(request, {*this, [this] { Destroy(); }, onFailure});
    };
    Child<TapButton>("acceptButton").OnClick(*this, [=] { answer(&ClanManager::AcceptJoinRequest); });
    Child<TapButton>("declineButton").OnClick(*this, [=] { answer(&ClanManager::DeclineJoinRequest); });
}

}  // namespace nelka
