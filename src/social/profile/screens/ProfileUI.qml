import QtQuick
import Kit

Item {
    id: root
    property bool locked: false
    property int unlockLevel

    anchors.fill: parent

    Pressable {
        objectName: "profileButton"
        anchors.fill: parent

        Avatar { objectName: "avatar"; name: "ui/person" }
        Icon { visible: root.locked; x: 0; y: 84; size: 60; name: "ui/lock" }
    }
    Tooltip {
        objectName: "tip"
        visible: false
        x: root.width - width - 4
        y: root.height + 30
        width: 680
        pointsUp: true
        pointerX: width - 66
        text: "به مرحله " + root.unlockLevel + " برس تا پروفایلت باز بشه!"
    }
}
