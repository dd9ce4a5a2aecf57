import QtQuick
import Engine
import Kit

/// What makes a level pay more: its difficulty, with the coins, and the double-reward period, with its countdown.
HStack {
    id: root

    property int difficulty: 0
    property bool doubled: false

    objectName: "headerTagParent"
    visible: difficulty > 0 || doubled
    spacing: 20
    scale: Math.min(1, 780 / Math.max(1, width))

    Slab {
        id: tag
        visible: root.difficulty > 0
        width: caption.width + 56
        height: 92
        tone: root.difficulty === 2 ? Theme.superHardLevel : Theme.hardLevel

        HStack {
            id: caption
            anchors { centerIn: parent; verticalCenterOffset: -tag.lift }
            spacing: 8

            Icon { name: "ui/fire"; size: 60 }
            Title { text: root.difficulty === 2 ? "خیلی سخت" : "سخت"; size: 44; tone: tag.tone }
            Item { width: 8; height: 1 }
            Title { objectName: "coinCount"; size: 44; tone: tag.tone; color: Theme.gold }
            Icon { name: "rewards/coin"; size: 56 }
        }
    }
    Item {
        visible: root.doubled
        width: 300
        height: 92

        CountdownPill { y: 12; width: 290; tone: Theme.purple; textName: "doubleRewardText" }
        Icon { x: 198; y: -12; name: "rewards/multiple"; size: 112 }
    }
}
