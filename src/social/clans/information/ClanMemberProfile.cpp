#include "social/clans/information/ClanMemberProfile.h"

#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "server/NakamaManager.h"
#include "social/Toasts.h"
#include "social/clans/admin/RoleQuestions.h"
#include "social/report/Popup_Report.h"

namespace nelka {
namespace {

using RoleRequest = void (NakamaManager::*)(const QString&, const QStringList&, Reply<>);

/// Asks first. The answer outlives the row, which is made anew whenever the list is read.
template <class Question>
std::function<void()> Asking(RoleRequest request, QString groupId, PlayerCard player, std::function<void()> onChanged) {
    const auto confirm = [=] {
        NakamaManager& nakama = ServiceLocator::Find<NakamaManager>();
        (nakama.*request)(groupId, {player.id}, {nakama, onChanged, ShowConnectionFailure});
    };
    return [=] { OpenOverlayOnTop<Question>().Setup(player, confirm); };
}

}  // namespace

void ClanMemberProfile::Setup(const QString& groupId, GroupState viewerState, std::function<void()> onChanged) {
    const PlayerCard& player = member.player;
    if (member.state == GroupState::CoLeader) memberState.SetText("معاون");
    Child<Label>("playerHelp").SetNumber(player.groupHelpsMade);
    if (player.isSelf) return;

    const auto offer = [this](const char* name, bool isAllowed, std::function<void()> action) {
        const TapButton button = Child<TapButton>(name);
        button.SetActive(isAllowed);
        button.OnClick(*this, std::move(action));
    };
    const RoleActions may = ClanRules::ActionsOn(viewerState, member.state);
    offer("Button_PromoteCoLeader", may.promote,
          Asking<Popup_PromoteMember>(&NakamaManager::PromoteMember, groupId, player, onChanged));
    offer("Button_DemoteCoLeader", may.demote,
          Asking<Popup_DemoteMember>(&NakamaManager::DemoteMember, groupId, player, onChanged));
    offer("Button_KickPlayer", may.kick, Asking<Popup_Kikout>(&NakamaManager::KickMember, groupId, player, onChanged));
    offer("reportButton", !may.kick, [id = player.id] { Popup_Report::Open(id); });
}

}  // namespace nelka
