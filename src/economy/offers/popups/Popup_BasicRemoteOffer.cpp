#include "economy/offers/popups/Popup_BasicRemoteOffer.h"

#include "core/Call.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/time/CountDown.h"
#include "economy/offers/OfferGrants.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/purchase/PurchaseTexts.h"
#include "economy/rewards/display/RewardRows.h"
#include "engine/Log.h"

namespace nelka {
namespace {

BundleData BundleOf(const RemoteOfferData& offer) {
    return {
        .productId = offer.productId, .price = offer.price, .priceString = offer.priceString, .rewards = offer.rewards};
}

}  // namespace

Popup_BasicRemoteOffer::Popup_BasicRemoteOffer() {
    purchaseButton.OnClick(*this, &Popup_BasicRemoteOffer::OnPurchase);
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_BasicRemoteOffer::Setup(const QString& background, const RemoteOfferData& offer,
                                   std::function<void()> onSuccess) {
    remoteOfferData = offer;
    onPurchaseSucess = std::move(onSuccess);
    Child<Image>("backgroundImage").SetPicture(background);
    Child<Label>("headerText").SetText(Extention::ToFixFarsi(offer.headerText));
    Child<Label>("infoText").SetText(offer.infoText);
    Child<Label>("remainingText").SetText(QString("فقط %1 بار میتونی بخری").arg(std::min(offer.PurchasesLeft(), 1)));
    Child<RewardRows>("rewardRows").Show(offer.rewards);
    purchaseButton.SetText(PriceText(BundleOf(offer)));
    CountDownTo(*this, Child<Label>("timerText"), offer.endDate.GetDate(), [this] { Close(); });
}

void Popup_BasicRemoteOffer::OnPurchase() {
    AudioManager::Play("TAP");
    PurchaseOrder order{BundleOf(remoteOfferData),
                        "RemoteOffer",
                        BundleType::Offer,
                        {OfferGrants::RemoteOfferCount(remoteOfferData.offerID)}};
    ServiceLocator::Find<PurchaseManager>().Purchase(
        std::move(order),
        Guard([this](bool success, PurchaseFailReason, const BundleData&) { PurchaseCallback(success); }));
}

void Popup_BasicRemoteOffer::PurchaseCallback(bool success) {
    Log::Info("PurchaseCallback");
    if (!success) return;
    Close();
    Call(onPurchaseSucess);
}

}  // namespace nelka
