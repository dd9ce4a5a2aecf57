#pragma once

#include "engine/Behaviour.h"
#include "play/win/WinSettlement.h"

namespace nelka {

/// A chest on the win panel, at the end of the bar that leads to it.
class ChestBar : public Behaviour {
public:
    /// Shows the bar as it stood before the win.
    void ShowBefore(const ChestStep& step) {
        SetActive(true);
        slider.SetValue(double(step.progress - 1) / step.requireLevels);
        ShowCount(step.progress - 1, step.requireLevels);
    }

    Task Fill(ChestStep step) {
        co_await PropertyTo(slider, "value", double(step.progress) / step.requireLevels, 0.25);
        ShowCount(step.progress, step.requireLevels);
        node.Set("opened", step.opened);
        Self<Animator>().Play("Bump");
    }

private:
    void ShowCount(int progress, int requireLevels) {
        chestText.SetText(QString("%1 / %2").arg(requireLevels).arg(std::clamp(progress, 0, requireLevels)));
    }

    const Slider slider = Child<Slider>("slider");
    const Label chestText = Child<Label>("chestText");
};

}  // namespace nelka
