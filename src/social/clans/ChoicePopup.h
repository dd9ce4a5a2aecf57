#pragma once

#include "core/audio/TapButton.h"
#include "core/overlay/Overlay.h"

namespace nelka {

/// A popup with a grid of choices, named "choices", of which the player takes one.
class ChoicePopup : public Popup {
protected:
    ChoicePopup() {
        Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
    }

    /// Adds a button of that template, which runs `choose` and closes the popup.
    Node AddChoice(const QString& templateName, const QVariantMap& look, std::function<void()> choose) {
        const Node button = Node::Instantiate(templateName, choices.Container(), look);
        As<TapButton>(button).OnClick(*this, [this, choose] {
            choose();
            Close();
        });
        return button;
    }

private:
    const ScrollList choices = Child<ScrollList>("choices");
};

}  // namespace nelka
