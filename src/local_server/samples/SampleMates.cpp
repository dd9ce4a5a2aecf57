/*
 * Lets sample players act in their clans with a delay. The Note methods turn an event into a row
 * of the agenda table with a due time, and DoWhatIsDue later takes out the due rows one by one and
 * carries them out. The state of the clan is checked again at that point, because much can change
 * between the plan and the deed.
 */
#include "local_server/samples/SampleMates.h"

#include "local_server/accounts/Accounts.h"
#include "local_server/clans/Clans.h"
#include "local_server/clans/Lives.h"

#include <algorithm>

namespace nelka::local {
namespace {

constexpr Millis AdmitAfter = 45 * Second;
constexpr Millis FirstGiftAfter = 20 * Second;
constexpr Millis BetweenGifts = 90 * Second;
// A sixth of a day is four hours.
constexpr Millis AskAgainAfter = Day / 6;

}  // namespace

void SampleMates::NoteApplication(const QString& groupId, const QString& applicantId) {
    // Someone who has already become a member, or has no role in the clan, needs no admission.
    if (groups.RoleOf(groupId, applicantId) == Role::Applicant) {
        Schedule({Errand::Admit, groupId, applicantId, context.now + AdmitAfter});
    }
}

void SampleMates::NoteLifeRequest(const QString& groupId, const QString& requesterId) {
    Schedule({Errand::GiveLife, groupId, requesterId, context.now + FirstGiftAfter});
}

// A gift to a real player plans nothing. A further gift to the same sample plans the errand anew,
// so the wait runs from the latest one.
void SampleMates::NoteGift(const QString& groupId, const QString& receiverId) {
    if (accounts.Get(receiverId).IsSample()) {
        Schedule({Errand::AskForLives, groupId, receiverId, context.now + AskAgainAfter});
    }
}

// Works through the backlog in order of due time until nothing is due. A plan made along the way
// is carried out in the same call if its time has also passed.
void SampleMates::DoWhatIsDue() {
    while (const std::optional<Plan> plan = TakeDue()) {
        // Admission comes before the membership test because it concerns someone who is not a
        // member yet. The other errands lapse when the player has left the clan, as their plan is
        // already deleted.
        if (plan->errand == Errand::Admit) {
            Admit(*plan);
        } else if (!groups.IsMember(plan->groupId, plan->userId)) {
            continue;
        } else if (plan->errand == Errand::GiveLife) {
            GiveLife(*plan);
        } else {
            lives.Ask(plan->groupId, plan->userId);
        }
    }
}

// A new plan replaces an older one of the same errand, clan and player instead of joining it. This
// rests on the table's unique key, and TakeDue deletes by the same three values.
void SampleMates::Schedule(const Plan& plan) {
    context.db.Execute("INSERT OR REPLACE INTO agenda VALUES (?, ?, ?, ?)", int(plan.errand), plan.groupId, plan.userId,
                       plan.due);
}

std::optional<SampleMates::Plan> SampleMates::TakeDue() {
    auto row = context.db.Query("SELECT errand, group_id, user_id, due FROM agenda WHERE due <= ? ORDER BY due LIMIT 1",
                                context.now);
    if (!row.Step()) {
        return std::nullopt;
    }
    const Plan plan{Errand(row.Integer(0)), row.Text(1), row.Text(2), row.Integer(3)};
    // The row goes before the errand is carried out, since GiveLife stores its next plan under the
    // same three values and a later delete would remove that one.
    context.db.Execute("DELETE FROM agenda WHERE errand = ? AND group_id = ? AND user_id = ?", int(plan.errand),
                       plan.groupId, plan.userId);
    return plan;
}

void SampleMates::Admit(const Plan& plan) {
    // The first of MembersOf is taken for the leader, so this depends on the order of that list. A
    // clan led by a real player is left to that player.
    const Account leader = accounts.Get(groups.MembersOf(plan.groupId).front().userId);
    if (leader.IsSample() && groups.RoleOf(plan.groupId, plan.userId) && !groups.Get(plan.groupId).IsFull()) {
        clans.Accept(plan.groupId, leader, plan.userId);
    }
}

void SampleMates::GiveLife(const Plan& plan) {
    const HeartData hearts = lives.Of(plan.userId);
    const std::vector<Membership> members = groups.MembersOf(plan.groupId);
    const auto giver = std::ranges::find_if(members, [&](const Membership& member) {
        // Each helper gives once per request: the first sample member not yet among the helpers is
        // chosen.
        return std::ranges::count(hearts.current_helpers, member.userId) == 0 && accounts.Get(member.userId).IsSample();
    });
    if (hearts.active_request && giver != members.end()) {
        lives.Give(plan.groupId, giver->userId, plan.userId);
        // Counted from the planned time, not from now, which keeps the rhythm after a pause. If
        // the first gift was due at second 20 and the server looks again at second 200, the gifts
        // of 20, 110 and 200 are all made and the next waits until 290. With the request closed or
        // no giver left, nothing more is planned.
        Schedule({Errand::GiveLife, plan.groupId, plan.userId, plan.due + BetweenGifts});
    }
}

}  // namespace nelka::local
