/*
 * Gives each button an answer that is handed to Close as a callback, so every choice also closes
 * this popup.
 */
#include "social/profile/screens/Popup_ProfileQuit.h"

#include "core/Call.h"
#include "core/audio/TapButton.h"

namespace nelka {

void Popup_ProfileQuit::Setup(std::function<void()> onSave, std::function<void()> onDiscard) {
    const auto bind = [this](const char* name, std::function<void()> answer) {
        Child<TapButton>(name).OnClick(*this, [this, answer] { Close([answer] { Call(answer); }); });
    };
    bind("saveButton", std::move(onSave));
    bind("skipButton", std::move(onDiscard));
    // With no answer, only the question goes away and the choices remain as they were.
    bind("stayButton", {});
}

}  // namespace nelka
