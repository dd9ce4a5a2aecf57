#pragma once

#include "core/overlay/Overlay.h"
#include "engine/Record.h"

namespace nelka {

enum class PanelName { WinStreak, GoldenTile, Heart };
NELKA_ENUM(PanelName, WinStreak, GoldenTile, Heart)

/// The earlier form of the lose popup, which shows what is at stake panel by panel and gives up after the last.
/// No flow opens either of its two kinds.
class LevelWarning : public Popup {
public:
    LevelWarning();

    void Setup(bool isDailyLevel);

protected:
    virtual void GiveUp();

private:
    Task SetupWinStreakSection();
    void GoNext();

    /// The panels still to show, the next one last.
    std::vector<PanelName> panelNames;
};

/// After a loss: every panel also offers the continue.
class Popup_GiveUpWarning : public LevelWarning {
public:
    Popup_GiveUpWarning();
};

/// For leaving an open level: it ends at home.
class Popup_QuitWarning : public LevelWarning {
public:
    Popup_QuitWarning();

    void Close() override;

private:
    void GiveUp() override;
};

}  // namespace nelka
