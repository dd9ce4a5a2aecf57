/*
 * Lists the givers from ClanLives::WaitingLives when the popup is made and uses up a life when its
 * button is tapped. The list is not read again: a used row shrinks away and the shown count drops
 * by one. ClanLives adds the heart itself.
 */
#include "social/clans/lives/Popup_FreeLive.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "economy/energy/EnergyManager.h"
#include "social/Toasts.h"
#include "social/clans/ClanManager.h"
#include "social/profile/PlayerCard.h"

namespace nelka {

Popup_FreeLive::Popup_FreeLive() {
    const std::vector<QString> givers = ClanLives::WaitingLives();
    for (const QString& giverName : givers) AddRow(giverName);
    ShowHelpCount(int(givers.size()));
    Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_FreeLive::AddRow(const QString& giverName) {
    const Node row = Node::Instantiate("SupportMember", freeLiveContent.Container(),
                                       {{"helperName", PlayerCard::NameFrom(giverName)}});
    As<TapButton>(row.Find("useButton")).OnClick(*this, [=, this] { UseingHeart(row, giverName); });
}

void Popup_FreeLive::UseingHeart(const Node& row, const QString& giverName) {
    ClanLives& lives = ServiceLocator::Find<ClanManager>().lives;
    // A use begun in a popup since closed may still be on its way. UpdateFreeLive would ignore
    // this call without an answer, and the loading sign would stay.
    if (lives.IsUsing()) return;
    if (ServiceLocator::Find<EnergyManager>().GetState() != EnergyState::NotFull)
        return ShowShortMessage("قلب‌های شما پر هستند");

    const auto onUsed = [=, this] {
        loading.SetActive(false);
        row.Set("isUsed", true);
        ScaleTo(row, 0, 0.3).SetEase(Ease::InBack).OnComplete([=, this] {
            // helpNum is read when the animation ends, so two that overlap take 3 down to 2 and
            // then to 1.
            ShowHelpCount(helpNum - 1);
            row.Destroy();
        });
    };
    const auto onFailure = [this] {
        loading.SetActive(false);
        ShowShortMessage("خطا در برقراری ارتباط");
    };
    loading.SetActive(true);
    lives.UpdateFreeLive(giverName, {*this, onUsed, onFailure});
}

void Popup_FreeLive::ShowHelpCount(int count) {
    helpNum = count;
    Child<Label>("helpNumber").SetNumber(helpNum);
    node.Set("isEmpty", helpNum == 0);
}

}  // namespace nelka
