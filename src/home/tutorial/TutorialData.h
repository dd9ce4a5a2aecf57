#pragma once

#include "engine/Json.h"
#include "home/tutorial/HideObjects.h"

namespace nelka {

enum class TutorialType { None, HandPoint, TextCharacter, TextHeadCharacter, TextNormal, Dialogue };
NELKA_ENUM(TutorialType, None, HandPoint, TextCharacter, TextHeadCharacter, TextNormal, Dialogue)

enum class HandPointTo { None, ButtonPlay, DecorateObject, ButtonPlayInPanel };
NELKA_ENUM(HandPointTo, None, ButtonPlay, DecorateObject, ButtonPlayInPanel)

NELKA_ENUM(HideObjects, Energy, Coin, DecorateCurrency, Setting, Tabs, ButtonPlay, Rollers, CancelOption)

/// One step of the menu's tutorial, as content/menu_tutorial.json lists them.
struct TutorialData {
    QString name;
    TutorialType type = TutorialType::None;
    QString text;
    HandPointTo handType = HandPointTo::None;
    /// The room object that the hand points at.
    int indexPoint = 0;
    int activeTab = 0;
    std::vector<HideObjects> objectsToHide;
};
NELKA_RECORD(TutorialData, name, type, text, handType, indexPoint, activeTab, objectsToHide)

}  // namespace nelka
