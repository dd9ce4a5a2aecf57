#pragma once

#include <QStringList>

#include "core/IService.h"
#include "play/segments/DifficultyGrades.h"

namespace nelka {

/// Sorts the player by recent play and turns that into the faces added to a level: one who wins all day gets harder
/// boards, and one who comes back to a lost level, or has just paid, easier ones.
class PlayerSegmentManager : public IService {
public:
    static constexpr int onfireUnlockLevelIndex = 14;
    static constexpr int onfireCooldownLevelCount = 20;
    static constexpr int hellfireUnlockAtLevlIndex = 98;
    /// From this level index on, the graded difficulty takes the place of the segments.
    static constexpr int difficultyUnlockAtLevel = 100;

    PlayerSegmentManager();

    /// The faces to add to the level that is being dealt, from -1 to 4.
    int ExtraFaces(int levelIndex);

    // The segments. The first two report their start the first time that they hold.
    bool isOnFire();
    bool isOnHellFire();
    bool hasBubbleCurse() const;
    bool hasSessionBless() const;
    bool hasSessionBlessPro() const;

    int GetDifficultyTileCount(int levelIndex);
    /// For the developer overlay.
    QString GetDifficultyReport(int levelIndex) const;

    // What the player does
    void EndSessionBless();
    void EndSessionBlessPro();
    void SetHellFireLevelCompletion();
    void AddHellfireStatV3();
    void StartBubbleCurse();
    void SetLevelAttempt(int levelNumber);
    void SetSeasonEnd(int levelNumber);
    void SetPurchaseTime();
    void SetOnfireCooldown(bool isPurchase);
    void DisableHellfire(bool isPurchase);

    /// Tells analytics the player's market.
    void CheckCustomDimensions();
    QStringList CustomDimesions{"", "", ""};

private:
    void BeginSession();
    void SetSessionBless();
    void OnPurchase();
    DifficultyGrades Grades(int levelIndex) const;

    DifficultyStates stateLog = DifficultyStates::VeryEasy;
    int progressionCurseStartingLevel = 0;
};

}  // namespace nelka
