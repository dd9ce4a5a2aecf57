#pragma once

#include "drive/BoardPlayer.h"
#include "drive/journey/Diary.h"

namespace nelka::drive {

/// A player who comes back twice a day, plays a few levels, spends what they earn and looks into everything that the
/// home screen offers. They do it all by taps, and lose as often as the level maker's bot does.
class Traveller {
public:
    Traveller(Driver& game, Diary& diary) : game(game), diary(diary) {}

    /// Lives through days, from the home screen to the home screen, until that many levels are won.
    void TravelTo(int levelCount);
    /// Lives through days without playing a level.
    void Linger(int days);

private:
    // Days.cpp
    void LiveHalfADay(int levelCount);
    void PlayLevels(int levelCount);
    void ComeBackAfter(int hours);
    void Arrive();
    void Greet(QStringList& popups);

    // Levels.cpp
    void PlayLevel();
    bool PlayBoard(bool isInForm);
    bool Continue();
    void CollectWin();

    // Errands.cpp
    void Decorate();
    void RunErrands();
    void Visit(const QString& button);
    void Collect();
    void PlayDailyPuzzle();
    void PlayLuckyBonus();
    void VisitClan();
    void VisitAlbum();
    void VisitLeaderboard();
    void Shop();

    bool Sees(const QString& name) const;
    /// Waits for it, taps it, and gives the screen a moment to answer.
    void Press(const QString& name);
    int Owned(const QString& what) const;

    Driver& game;
    Diary& diary;
    BoardPlayer hands{game};
    int sitting = 0;
    int failures = 0;  ///< at the current level
};

}  // namespace nelka::drive
