import QtQuick
import Engine
import Kit

Item {
    id: root

    property bool shown: false
    /// The object has been paid for.
    property bool isFree: false
    property real rise: shown ? 1 : 0

    anchors.fill: parent
    visible: shown || rise > 0

    Behavior on rise { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutQuad } }

    TouchArea { objectName: "panelDecorateCancel"; anchors.fill: parent }
    TouchArea {
        id: panel
        objectName: "optionPanel"
        y: root.height - height * root.rise + 90 * (1 - root.rise)
        width: root.width
        height: 540
        enabled: root.shown

        Box {
            x: -20; y: 36; width: panel.width + 40; height: panel.height + 80
            radius: 90
            border { width: 6; color: Theme.gold }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.turquoise.main }
                GradientStop { position: 0.8; color: Theme.turquoise.deep }
            }
        }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -22; width: 600; textName: "nameText" }
        HStack {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 112
            spacing: 16

            OptionController { objectName: "option" }
            OptionController { objectName: "option" }
            OptionController { objectName: "option" }
            OptionController { objectName: "option" }
        }
        IconButton { objectName: "cancelButton"; x: 36; y: 378; size: 140; icon: "ui/close"; tone: Theme.pomegranate }
        Well {
            x: 196; y: 394; width: 590; height: 108
            tone: Theme.turquoise

            HStack {
                anchors { centerIn: parent; verticalCenterOffset: 3 }
                spacing: 12

                Icon { objectName: "currencyImage"; visible: !root.isFree; name: "rewards/diamond"; size: 76 }
                Title { objectName: "costText"; visible: !root.isFree; size: 44 }
                Title { visible: root.isFree; size: 44; text: "عوض کردنش رایگانه!" }
            }
        }
        Button {
            objectName: "okButton"
            x: 806
            y: 378
            width: 238
            height: 140
            icon: "ui/check"
            size: 70
            pulse: true
        }
    }
}
