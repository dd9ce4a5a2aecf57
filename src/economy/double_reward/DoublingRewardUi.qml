import QtQuick
import Engine
import Kit

Item {
    id: root

    implicitWidth: 270
    implicitHeight: 96

    Box {
        anchors { left: parent.left; right: star.horizontalCenter; verticalCenter: parent.verticalCenter }
        height: root.height * 0.62
        radius: height / 2
        color: Theme.purple.deep
        border { width: 4; color: Theme.purple.light }

        Title {
            objectName: "doubleRewardTimerText"
            anchors.verticalCenter: parent.verticalCenter
            x: 14
            width: parent.width - x - star.size / 2
            size: parent.height * 0.58
            tone: Theme.purple
        }
    }
    Icon {
        id: star
        anchors.right: parent.right
        name: "rewards/multiple"
        size: root.height

        Sparkle { x: star.size * 0.65; y: -4; size: star.size * 0.4 }
    }
}
