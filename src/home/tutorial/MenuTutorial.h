#pragma once

#include "engine/Behaviour.h"
#include "home/tutorial/TutorialData.h"

namespace nelka {

class MenuPager;

/// Leads a newcomer through the first decoration and into the first level. The step is a synced value, which the
/// room and the level's start popup also advance, so the tutorial goes on where it stopped.
class MenuTutorial : public Behaviour {
public:
    explicit MenuTutorial(MenuPager& menu);

    void Resume();
    void DoTutorial(int index);
    void ChooseTutorialOK();
    void ClickPlayButtonOK();
    bool IsHidden(HideObjects group) const { return std::ranges::count(hidden, group) > 0; }

    /// The level's start popup opens in its tutorial mode.
    bool levePanelTutorial = false;

private:
    void PointHand(const TutorialData& step);
    void PlayLastDialogue();
    void HoldPager(bool hold);
    void Hide(std::vector<HideObjects> groups);

    MenuPager& menu;
    const std::vector<TutorialData> tutorialDatas;
    std::vector<HideObjects> hidden;

    const Button decorateBTN = Child<Button>("diamondCounter");
    const Node roomButton = Child<Node>("roomButton");
    const Node pointerButtonPlay = Child<Node>("pointerButtonPlay");
    const Node blockPanelButtonPlay = Child<Node>("blockPanelButtonPlay");
    const Node panelNormalText = Child<Node>("panelNormalText");
    const RtlLabel NormalText = Child<RtlLabel>("NormalText");
};

}  // namespace nelka
