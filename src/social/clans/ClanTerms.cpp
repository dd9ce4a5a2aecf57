/*
 * Runs the controls for a clan's openness and required level. Each change passes through Setup,
 * which stores both values and redraws them together, so what is shown and what a form reads
 * agree.
 */
#include "social/clans/ClanTerms.h"

#include "core/audio/TapButton.h"
#include "server/save/SaveAndLoadData.h"
#include "social/Toasts.h"
#include "social/clans/ClanRules.h"

namespace nelka {

ClanTerms::ClanTerms() : playerLevel(ClanRules::HighestRequiredLevel(SaveAndLoadData::LevelIndex())) {
    Child<TapButton>("typeButton").OnClick(*this, &ClanTerms::ChangeGroupType);
    Child<TapButton>("increaseButton").OnClick(*this, &ClanTerms::IncreaseLevel);
    Child<TapButton>("decreaseButton").OnClick(*this, &ClanTerms::DecreaseLevel);
    // A new form starts open, with the highest requirement this player may set.
    Setup(true, playerLevel);
}

void ClanTerms::Setup(bool open, int requiredLevel) {
    isPublic = open;
    currentLevel = requiredLevel;
    node.Set("isPublic", isPublic);
    statusText.SetText(Extention::ToFixFarsi(ClanRules::TypeText(isPublic)));
    levelText.SetNumber(currentLevel);
}

void ClanTerms::IncreaseLevel() {
    const int next = ClanRules::LevelNeededToRaise(currentLevel);
    // With playerLevel 100, a requirement of 50 rises to 100; the next tap needs 150 and shows the
    // message instead.
    if (playerLevel >= next) return Setup(isPublic, currentLevel + ClanRules::levelStep);
    ShowShortMessage(QString("به مرحله %1 برس تا سطح گروه رو بتونی افزایش بدی!!!").arg(next));
}

void ClanTerms::DecreaseLevel() {
    // The max stops at 0, so 20 goes to 0 and not to -30. For a player below the first step
    // playerLevel is 0 and the button does nothing.
    if (playerLevel > 0) Setup(isPublic, std::max(currentLevel - ClanRules::levelStep, 0));
}

}  // namespace nelka
