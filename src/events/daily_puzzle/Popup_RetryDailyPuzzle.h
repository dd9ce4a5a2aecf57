#pragma once

#include <QDateTime>

#include "core/overlay/Overlay.h"

namespace nelka {

/// Follows a daily puzzle that was given up: the same day once more, or back to the calendar.
class Popup_RetryDailyPuzzle : public Popup {
public:
    Popup_RetryDailyPuzzle();

    void Setup(const QDateTime& date);
    /// The level behind it is over, so every way of closing it leads home.
    void Close() override;

private:
    void OnRetryPressed();

    QDateTime gurgaonDateTime;
};

}  // namespace nelka
