import QtQuick
import Kit

Item {
    id: root

    anchors.fill: parent

    ScrollList {
        objectName: "list"
        anchors.fill: parent
        emptyText: "هنوز کسی امتیاز نگرفته.\nاولین نفر باش!"

        Item {
            objectName: "slotParent"
            property int count: 0
            readonly property real pitch: 168

            width: 1000
            height: count * pitch
        }
    }
    Panel_Tournament_LeaderBoard_Slot { objectName: "playerSlot"; visible: false }
    Tooltip {
        property point target

        objectName: "prizeTip"
        visible: false
        x: Math.max(Theme.margin, target.x - width / 2)
        y: pointsUp ? target.y + 84 : target.y - 84 - height
        width: 720
        pointsUp: target.y < root.height / 2
        pointerX: target.x - x

        RewardRows { objectName: "prize"; width: 660; cellSize: 140 }
    }
}
