import QtQuick
import Engine
import Kit

/// The menu scene. The room stands still at the back, and the five panels slide over it.
Item {
    id: root

    property bool tabsAway: false
    property bool topAway: false
    property real tabsShift: tabsAway ? 460 : 0
    property real topShift: topAway ? -220 : 0
    /// The top bar and the play button stay on screen between room and home, and leave with them.
    readonly property real barsX: Math.round((Math.min(2, Math.max(1, pager.position)) - pager.position) * width)

    anchors.fill: parent

    Behavior on tabsShift { NumberAnimation { duration: Theme.normal; easing.type: Easing.InOutQuad } }
    Behavior on topShift { NumberAnimation { duration: Theme.normal; easing.type: Easing.InOutQuad } }

    Item { objectName: "backdrop"; anchors.fill: parent; opacity: Math.abs(root.barsX) < root.width ? 1 : 0 }
    // Shade at the edges lifts the home panel's buttons off the room.
    Picture {
        anchors.fill: parent
        name: "home/vignette"
        fit: Picture.Stretch
        opacity: pager.position < 3 ? Math.max(0, Math.min(1, pager.position - 1)) : 0
    }
    Item {
        id: pager
        objectName: "pager"

        property real position: 2

        anchors { fill: parent; bottomMargin: tabs.height }

        MenuPage { objectName: "roomPage"; panel: 1 }
        MenuPage {
            panel: 2

            Item { objectName: "track"; x: 220; y: 196; width: 640; height: 120 }
            DoublingRewardUi { objectName: "doubleRewardBadge"; x: 405; y: 330 }
            HomeRail {
                id: offerRail
                objectName: "offerRail"
                x: 12; bottomLimit: roomButton.y - 16
                transformOrigin: Item.TopLeft
                scale: Math.min(0.9, fit, eventRail.fit)
            }
            HomeRail {
                id: eventRail
                objectName: "eventRail"
                x: parent.width - width - 12; bottomLimit: offerRail.bottomLimit
                transformOrigin: Item.TopRight
                scale: offerRail.scale
            }
            DockButton {
                id: roomButton
                objectName: "roomButton"
                x: 22; y: parent.height - height - 56
                icon: "ui/tab_room"
                textName: "roomText"

                Icon { objectName: "completedRoomImage"; x: 140; y: 4; name: "ui/done"; size: 80 }
                Tag {
                    objectName: "comingSoonRoom"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 60; height: 56
                    text: "به‌زودی"
                }
            }
            DockButton {
                objectName: "shopButton"
                x: parent.width - width - 22; y: roomButton.y
                icon: "ui/shop"
                text: "فروشگاه"
            }
        }
        MenuPage { objectName: "albumPage"; panel: 0 }
        MenuPage { objectName: "clanPage"; panel: 3 }
        MenuPage { objectName: "leaderboardPage"; panel: 4 }
    }
    MenuTopBar { x: root.barsX; y: root.topShift; width: root.width; opacity: Math.abs(x) < width ? 1 : 0 }
    MenuTab {
        id: tabs
        objectName: "menuTab"
        y: root.height - height + root.tabsShift; width: root.width
        position: pager.position
    }
    TouchArea {
        objectName: "blockPanelButtonPlay"
        visible: false
        anchors.fill: parent

        Rectangle { visible: pointer.visible; anchors.fill: parent; color: Theme.shade }
    }
    PlayButton {
        id: playButton
        objectName: "playButton"
        x: root.barsX + (root.width - width) / 2
        y: pager.height - height - 52 + root.tabsShift
        textName: "levelText"

        Tag {
            objectName: "comingSoonLevel"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            text: "به‌زودی"
        }
    }
    HandPointer {
        id: pointer
        objectName: "pointerButtonPlay"
        visible: false
        x: playButton.x + 440; y: playButton.y + 130
    }
    Item { objectName: "foreground"; anchors.fill: parent }
    TutorialHint { objectName: "panelNormalText"; visible: false; y: 210 }
    TouchArea { objectName: "UiBlock"; visible: false; anchors.fill: parent }
}
