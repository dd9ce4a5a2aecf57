#pragma once

#include <QDateTime>

#include "core/overlay/Overlay.h"

namespace nelka {

/// The earlier form of the start popup, with the win streak and the season pass's trophies where the boosters and the
/// bubble are now. No flow opens it.
class Popup_StartLevel : public Popup {
public:
    Popup_StartLevel();

    void SetUp(bool isTutorial);
    void SetUp(const QString& dateName, const QDateTime& puzzleDate);
    void Close() override;

private:
    void SetUpTavoPassSection();
    void OpenLevel();

    std::optional<QDateTime> gorguanDateTime;
    const Button closeButton = Child<Button>("closeButton");
    const Button darkBackgroundButton = Child<Button>("darkBackgroundButton");
};

}  // namespace nelka
