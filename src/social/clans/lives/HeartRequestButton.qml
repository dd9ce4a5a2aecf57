import QtQuick
import Kit

Item {
    id: root

    property bool isCoolingDown: false

    width: 540
    height: Theme.touch

    SmallButton {
        objectName: "requestButton"
        visible: !root.isCoolingDown
        width: root.width
        text: "درخواست جان"
        icon: "rewards/heart"
        tone: Theme.rose
    }
    Well {
        objectName: "afterRequestButton"
        visible: root.isCoolingDown
        anchors.fill: parent

        HStack {
            anchors { centerIn: parent; verticalCenterOffset: 4 }
            spacing: 14

            RtlLabel { text: "درخواست بعدی"; size: 30 }
            CountdownPill { id: time; objectName: "timerText"; visible: text !== ""; width: 280 }
            Spinner { visible: !time.visible; size: 70 }
        }
    }
}
