#pragma once

#include <deque>
#include <limits>

#include "core/audio/TapButton.h"
#include "core/overlay/Overlay.h"

namespace nelka {

/// A popup with a grid of choices, named "choices", of which the player takes one.
class ChoicePopup : public Popup {
protected:
    /// The choices past the first `inView` are made a few a frame once the popup has opened, so that a long list opens
    /// as quickly as a short one.
    explicit ChoicePopup(int inView = std::numeric_limits<int>::max());

    /// Adds a button of that template, which runs `choose` and closes the popup.
    void AddChoice(const QString& templateName, const QVariantMap& look, std::function<void()> choose);

private:
    struct Choice {
        QString templateName;
        QVariantMap look;
        std::function<void()> choose;
    };

    void Make(const Choice& choice);
    Task MakeTheRest();

    const ScrollList choices = Child<ScrollList>("choices");
    const int inView;
    int madeCount = 0;
    std::deque<Choice> waiting;
    SoleTask making;
};

}  // namespace nelka
