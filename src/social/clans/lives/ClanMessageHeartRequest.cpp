/*
 * Fills a chat row with a request's progress and lets the player give a life through ClanLives,
 * which pays the coins itself; the row adds the animation and raises given.
 */
#include "social/clans/lives/ClanMessageHeartRequest.h"

#include "core/ServiceLocator.h"
#include "server/NakamaManager.h"
#include "social/Toasts.h"
#include "social/clans/ClanManager.h"

namespace nelka {

QVariantMap ClanMessageHeartRequest::Look(const ClanMessageData& data) {
    QVariantMap look = ClanMessage::Look(data);
    look.insert("coins", ClanLives::coinsPerGift);
    return look;
}

ClanMessageHeartRequest::ClanMessageHeartRequest(const ClanMessageData& data) : ClanMessage(data) {
    addHeart.OnClick(*this, &ClanMessageHeartRequest::AddHeart);
}

void ClanMessageHeartRequest::Show(const HeartRequest& latest) {
    request = latest;
    // The cast keeps the fraction in the division. For progress 2 the label's text is 5/2 before
    // ToFixFarsi.
    Child<Slider>("progresBar").SetValue(double(request.progress) / HeartRequest::livesPerRequest);
    Child<Label>("progresNumber").SetText(Extention::ToFixFarsi(QString("5/%1").arg(request.progress)));
    addHeart.SetActive(CanGive());
}

bool ClanMessageHeartRequest::CanGive() const {
    const QString playerId = ServiceLocator::Find<NakamaManager>().UserID();
    // hasGiven covers the time between the server's answer and the update that lists the player in
    // current_helpers.
    return !sender.isSelf && !hasGiven && std::ranges::count(request.current_helpers, playerId) == 0;
}

/// The button stays until the server's update of the request, which shows the gift among the others.
void ClanMessageHeartRequest::AddHeart() {
    const auto onGiven = [this] {
        // Set before given is raised, so a listener that calls CanGive already gets false.
        hasGiven = true;
        Animator(Child<Node>("coin")).Play("Rise");
        given.Raise();
    };
    ServiceLocator::Find<ClanManager>().lives.DonateHeart(request, {*this, onGiven, ShowConnectionFailure});
}

}  // namespace nelka
