#pragma once

#include "core/overlay/ClientCoordinator.h"

namespace nelka {

/// Explains an event in a few pictured steps. A subclass only names the template, which is a FlowFrame of FlowSteps.
class FlowPopup : public Popup {
public:
    FlowPopup();

    /// Keeps the home screen from paging until the popup closes.
    void Setup();
    void Close() override;

    /// For an event's info button.
    template <std::derived_from<FlowPopup> T>
    static void Open() {
        OpenOverlayOnTop<T>().Setup();
    }

    /// Opens the explanation T by itself, once a device; the flag under `wasShownKey` remembers that.
    template <std::derived_from<FlowPopup> T>
    static void ShowFirstTime() {
        if (IsFirstTime(T::wasShownKey)) Open<T>();
    }

private:
    static bool IsFirstTime(const QString& wasShownKey);
};

}  // namespace nelka
