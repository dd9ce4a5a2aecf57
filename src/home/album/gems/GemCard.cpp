/*
 * Fills a gem's card once, in the constructor, from its data and the player's level index. The
 * state is worked out first and decides the lock, the completed mark and whether the bar shows.
 */
#include "home/album/gems/GemCard.h"

#include "server/save/SaveAndLoadData.h"

namespace nelka {

using Extention::ToFixFarsi;

GemCard::GemCard(GemCardData card) : data(std::move(card)), cardState(data.StateAt(SaveAndLoadData::LevelIndex())) {
    node.Set("picture", data.picture);
    node.Set("toneName", data.tone);
    node.Set("interactable", cardState != CardState::Lock);
    node.Set("locked", cardState == CardState::Lock);
    Child<Label>("gem").SetText(ToFixFarsi(data.gemName));
    // Level indexes start at 0, so a range of 0 to 9 reads as levels 1 to 10.
    Child<Label>("level").SetText(ToFixFarsi(QString("مرحله %1 تا %2").arg(data.minLevel + 1).arg(data.maxLevel + 1)));
    Child<Label>("coin").SetNumber(data.coinValue);
    Child<Node>("completed").SetActive(cardState == CardState::Achieved);

    const Slider progressBar = Child<Slider>("progressBar");
    // Both ends count: 10 to 19 is 10 levels, and at level index 13 three are won, so the bar
    // stands at 0.3.
    const int length = data.maxLevel - data.minLevel + 1;
    const int won = SaveAndLoadData::LevelIndex() - data.minLevel;
    progressBar.SetActive(cardState == CardState::Unlock);
    progressBar.SetValue(double(won) / length);
    progressBar.Set("text", ToFixFarsi(QString("%1/%2").arg(length).arg(won)));
}

}  // namespace nelka
