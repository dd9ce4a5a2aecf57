/*
 * Makes a member's row with the actions that the viewer's role allows. Look puts the permissions
 * into the row's state, and Setup asks the same rule again to wire the buttons, so both must be
 * given the same viewer role. A change of role or a kick goes from the button to a question, then
 * to the server, and on success to `onChanged`.
 */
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
    // Hence everything is captured by value, and the reply is bound to the manager instead of the
    // row.
    const auto confirm = [=] {
        NakamaManager& nakama = ServiceLocator::Find<NakamaManager>();
        (nakama.*request)(groupId, {player.id}, {nakama, onChanged, ShowConnectionFailure});
    };
    return [=] { OpenOverlayOnTop<Question>().Setup(player, confirm); };
}

}  // namespace

QVariantMap ClanMemberProfile::Look(const ClanMember& member, int rank, GroupState viewerState) {
    QVariantMap look = UserProfile::Look(member, rank);
    // Replaces the role text of the base look, so it must come after that call.
    if (member.state == GroupState::CoLeader) look["role"] = "معاون";
    look["helps"] = Extention::ToFixFarsi(member.player.groupHelpsMade);
    // The player's own row gets none of the permissions below, and Setup stops at the same test.
    if (member.player.isSelf) return look;
    const RoleActions may = ClanRules::ActionsOn(viewerState, member.state);
    // Reporting is the counterpart of kicking: a viewer who may kick the member is not offered the
    // report, and one who may not is.
    look.insert(
        {{"mayPromote", may.promote}, {"mayDemote", may.demote}, {"mayKick", may.kick}, {"mayReport", !may.kick}});
    return look;
}

void ClanMemberProfile::Setup(const QString& groupId, GroupState viewerState, std::function<void()> onChanged) {
    const PlayerCard& player = member.player;
    if (player.isSelf) return;

    // The child is looked up only when the action is allowed, since a button that the viewer may
    // not use is not made.
    const auto offer = [this](const char* name, bool isAllowed, std::function<void()> action) {
        if (isAllowed) Child<TapButton>(name).OnClick(*this, std::move(action));
    };
    const RoleActions may = ClanRules::ActionsOn(viewerState, member.state);
    offer("Button_PromoteCoLeader", may.promote,
          Asking<Popup_PromoteMember>(&NakamaManager::PromoteMember, groupId, player, onChanged));
    offer("Button_DemoteCoLeader", may.demote,
          Asking<Popup_DemoteMember>(&NakamaManager::DemoteMember, groupId, player, onChanged));
    offer("Button_KickPlayer", may.kick, Asking<Popup_Kikout>(&NakamaManager::KickMember, groupId, player, onChanged));
    // Takes a copy of the id, because `player` is only a reference into this row.
    offer("reportButton", !may.kick, [id = player.id] { Popup_Report::Open(id); });
}

}  // namespace nelka
