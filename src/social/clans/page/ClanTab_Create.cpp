/*
 * Gathers a new clan's name, description, icon, city and terms, and hands them to ClanManager. The
 * icon and city pickers are overlays that answer through EventBroker, so the tab listens from its
 * constructor on. PressCreateButton refuses without enough coins or a name; a success empties the
 * form, and a failure keeps the entries for another try.
 */
#include "social/clans/page/ClanTab_Create.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Random.h"
#include "social/Toasts.h"
#include "social/clans/ClanManager.h"
#include "social/clans/ClanRules.h"
#include "social/clans/page/Popup_GroupLogo.h"
#include "social/clans/page/Popup_LocationTag.h"

namespace nelka {

ClanTab_Create::ClanTab_Create() {
    GrroupNameInput.SetMaximumLength(ClanRules::maxNameLength);
    GroupDescriptionInput.SetMaximumLength(ClanRules::maxDescriptionLength);
    Child<Label>("priceText").SetNumber(ClanRules::creationPrice);
    Child<TapButton>("iconButton").OnClick(*this, [] { OpenOverlay<Popup_GroupLogo>(); });
    Child<TapButton>("cityButton").OnClick(*this, [] { OpenOverlay<Popup_LocationTag>(); });
    Child<TapButton>("createButton").OnClick(*this, &ClanTab_Create::PressCreateButton);
    EventBroker::OnChangeGroupLogo.Add(*this, &ClanTab_Create::ChangeGroupIcon);
    EventBroker::OnSetLocationText.Add(*this, &ClanTab_Create::ChangeTextLocation);
    ClearForm();
}

void ClanTab_Create::OnEnable() {
    // Replaces an earlier choice whenever OnEnable runs. Indexes start at 0, so with 8 icons the
    // bound is 7.
    ChangeGroupIcon(Random::Shared().Range(0, int(ClanContent::Get().Icons.size()) - 1));
}

void ClanTab_Create::ChangeGroupIcon(int iconIndex) {
    selectedGroupIcon = iconIndex;
    DefaultGroupIcon.Show(ClanContent::Get().Icons.at(iconIndex));
}

void ClanTab_Create::ChangeTextLocation(const QString& newLoc) {
    location = newLoc;
    // location keeps the text as chosen, for the server; the label gets the ToFixFarsi form.
    DefaultLocation.SetText(Extention::ToFixFarsi(location));
}

void ClanTab_Create::PressCreateButton() {
    ClanManager& clanManager = ServiceLocator::Find<ClanManager>();
    if (clanManager.IsCreating()) return;
    // Coins equal to the price are enough. This is a check; nothing is taken here.
    if (ServiceLocator::Find<CurrencyManager>().GetCurrency(CurrencyType::COIN) < ClanRules::creationPrice)
        return ShowShortMessage("سکه کافی نداری!");
    const GroupCreationData data{.GroupName = GrroupNameInput.Text().trimmed(),
                                 .GroupLocation = location,
                                 .Description = GroupDescriptionInput.Text().trimmed(),
                                 .GroupIcon = QString::number(selectedGroupIcon),
                                 .RequiredLevel = terms.RequiredLevel(),
                                 .IsPublic = terms.IsPublic()};
    // The name is trimmed by now, so one of spaces alone is refused too.
    if (data.GroupName.isEmpty()) return ShowShortMessage("نام گروه نمیتواند خالی باشد");
    clanManager.CreateGroup(data, {*this, [this](const GroupsData&) { ClearForm(); },
                                   [] { ShowShortMessage("عملیات ساخت کلن با خطا مواجه شد"); }});
}

void ClanTab_Create::ClearForm() {
    GrroupNameInput.SetText({});
    GroupDescriptionInput.SetText({});
    // Goes through ChangeTextLocation so that location and its label stay in step.
    ChangeTextLocation("انتخاب نشده");
}

}  // namespace nelka
