/*
 * Shows a booster with its number and price, and hands the purchase back to the opener: Setup ties
 * the given callback to the buy button, and no coins are taken here.
 */
#include "play/start/PopUp_BoosterShopping.h"

#include "core/Call.h"
#include "core/audio/AudioManager.h"
#include "economy/rewards/RewardData.h"
#include "economy/wallet/CurrencyCounter.h"

namespace nelka {

PopUp_BoosterShopping::PopUp_BoosterShopping() {
    Child<CurrencyCounter>("coinSection", CurrencyType::COIN);
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
    Child<Button>("darkBackgroundButton").OnClick(*this, [this] { Close(); });
}

void PopUp_BoosterShopping::Setup(PreBoosterType preBoosterType, int boosterNumber, int price,
                                  std::function<void()> onBuy) {
    node.Set("booster", EnumName(preBoosterType));
    Child<Image>("boosterPicture").SetPicture(RewardData::GetBoosterIcon(preBoosterType));
    Child<Label>("boosterNumber").SetText(QString("x%1").arg(boosterNumber));
    Child<Label>("price").SetNumber(price);
    Child<Button>("buyButton").OnClick(*this, [this, onBuy] {
        // The popup starts to close before onBuy runs, so whatever the callback does comes after.
        // The lambda holds its own copy of onBuy, since the tap comes long after Setup has
        // returned.
        Close();
        Call(onBuy);
    });
}

void PopUp_BoosterShopping::Close() {
    AudioManager::PlaySound_Tap();
    Popup::Close();
}

}  // namespace nelka
