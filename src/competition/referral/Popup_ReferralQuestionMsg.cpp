/*
 * Wires both buttons alike: the chosen answer's action runs first, then the popup closes.
 */
#include "competition/referral/Popup_ReferralQuestionMsg.h"

#include "core/Call.h"
#include "core/audio/TapButton.h"

namespace nelka {

void Popup_ReferralQuestionMsg::Setup(std::function<void()> onYes, std::function<void()> onNo) {
    for (const auto& answer : {std::pair{"yesButton", onYes}, std::pair{"noButton", onNo}}) {
        // The action is copied, since the list of answers ends with the loop.
        Child<TapButton>(answer.first).OnClick(*this, [this, action = answer.second] {
            Call(action);
            Close();
        });
    }
}

}  // namespace nelka
