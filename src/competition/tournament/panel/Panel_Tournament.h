#pragma once

#include <QDateTime>

#include "core/overlay/Overlay.h"
#include "engine/Widgets.h"

namespace nelka {

class Panel_Tournament_LeaderBoard;
class TournamentKeyBar;
class TournamentManager;
class TournamentQuestList;

/// The running tournament: stages, key bar and quests on one tab, the ranking on the other. It closes by itself when
/// the tournament ends or the quests are due to be replaced.
class Panel_Tournament : public Popup {
public:
    Panel_Tournament();
    void Setup(const QDateTime& endTime);

private:
    Task WaitForPlayerData();
    void StartQuestTimer();
    void ShowTab(bool isLeaderboard);
    Panel_Tournament_LeaderBoard& Leaderboard();
    void SetClosable(bool closable);
    Task RestartCycle();

    TournamentManager& tournament;
    QDateTime tournamentFinishDate;
    bool isReady = false;

    const Button closeButton = Child<Button>("closeButton");
    const Toggle tournomentPanelButton = Child<Toggle>("tournomentPanelButton");
    const Toggle leaderboardButton = Child<Toggle>("leaderboardButton");
    const Node tournomentPanel = Child<Node>("tournomentPanel");
    const Node loading = Child<Node>("loading");
    const Node inputBlocker = Child<Node>("inputBlocker");
    const Label eventTimerText = Child<Label>("eventTimerText");
    const Label questTimerText = Child<Label>("questTimerText");
    const Node questTimer = Child<Node>("questTimer");
    const Node leaderboardPlace = Child<Node>("leaderboardPlace");
    TournamentKeyBar& keyBar;
    TournamentQuestList& questList;
    Panel_Tournament_LeaderBoard* leaderboard = nullptr;
};

}  // namespace nelka
