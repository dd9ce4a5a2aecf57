#pragma once

#include <QDateTime>

#include "core/overlay/Overlay.h"

namespace nelka {

/// Stands between the calendar and the puzzle of one of its days.
class PopUp_BubbleStartDailypuzzle : public Popup {
public:
    PopUp_BubbleStartDailypuzzle();

    void SetUp(const QString& dateName, const QDateTime& date);
    void Close() override;

private:
    void OpenLevel();

    QDateTime gorguanDateTime;
};

}  // namespace nelka
