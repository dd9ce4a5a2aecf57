/*
 * Fills a confirmation with the member's name and avatar. Confirming closes the popup first and
 * then runs the caller's action; cancelling only closes it.
 */
#include "social/clans/admin/RoleQuestions.h"

#include "core/audio/TapButton.h"
#include "social/profile/PlayerCard.h"
#include "social/profile/ProfileManager.h"

namespace nelka {

void RoleQuestion::Setup(const PlayerCard& member, std::function<void()> onConfirm) {
    Child<RtlLabel>("confirmationText").SetText(member.name);
    ShowAvatar(Child<Node>("avatar"), member);
    Child<TapButton>("confirmButton").OnClick(*this, [this, onConfirm] {
        Close();
        onConfirm();
    });
    for (const char* name : {"cancelButton", "closeButton"}) Child<TapButton>(name).OnClick(*this, [this] { Close(); });
}

}  // namespace nelka
