#pragma once

#include <QDate>

namespace nelka {

/// What it takes to play a day. A future day is closed: None.
enum class PlayOrAd { None, Play, Ad };

/// The past days that an ad has opened. The list is that of the device's day on which this object was made, so a day
/// closes again overnight.
class OpenedDays {
public:
    OpenedDays();

    PlayOrAd PlayButtonState(QDate day) const;
    void Open(QDate day) const;

private:
    const QString AdShownDatesKey;
};

}  // namespace nelka
