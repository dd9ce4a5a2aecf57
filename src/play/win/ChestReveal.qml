import QtQuick
import Engine
import Kit

Item {
    id: root

    property bool isJourney: false
    property var backgrounds: []
    property var faces: []
    /// How far the prizes have risen out of the chest, from 0 to 1.
    property real risen: 0
    readonly property bool open: risen > 0

    anchors.fill: parent

    Dimmer { color: Qt.alpha(Theme.dim, 0.95) }
    Item {
        anchors.centerIn: parent
        width: 1080
        height: 1660

        Rays { anchors.centerIn: chest; visible: root.open; size: 1100 }
        Icon { anchors.centerIn: chest; name: "ui/glow"; size: 900; tint: Theme.sunlight; opacity: 0.7 }
        Icon {
            id: chest
            x: 270; y: 820
            size: 540
            name: (root.isJourney ? "rewards/chest_purple" : "rewards/chest_red") + (root.open ? "_open" : "")
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.isJourney ? "صندوق سفر" : "صندوق مرحله"
            tone: root.isJourney ? Theme.purple : Theme.pomegranate
        }
        Item {
            x: 540
            y: 1050 - 530 * root.risen
            scale: root.risen

            RewardRows { objectName: "rewardRows"; anchors.centerIn: parent; width: 960; cellSize: 250; perRow: 3 }
            HStack {
                anchors.centerIn: parent
                spacing: 50

                Repeater {
                    model: root.backgrounds

                    Card {
                        width: 300
                        height: 500
                        radius: Theme.radiusSmall
                        tone: Theme.saffron

                        Picture { anchors { fill: parent; margins: 16; bottomMargin: 26 } name: modelData; fit: Picture.Crop }
                        Tag { anchors.horizontalCenter: parent.horizontalCenter; y: 460; text: "منظره‌ی تازه"; tone: Theme.green }
                    }
                }
                Repeater {
                    model: root.faces

                    TileView {
                        width: 250
                        height: 250
                        face: modelData

                        Tag { anchors.horizontalCenter: parent.horizontalCenter; y: 256; text: "کاشی تازه"; tone: Theme.green }
                    }
                }
            }
        }
        Particles {
            id: sparks
            anchors.centerIn: chest
            pictures: ["board/spark", "ui/star"]
            burst: 28; size: 80; life: 1.1; speed: 1300; spread: 150; gravity: 1300
        }
        Button {
            id: button
            objectName: "chestButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            visible: scale > 0
            scale: 0
            text: "دریافت"
            pulse: true
        }
    }

    Clip {
        name: "Open"
        onCue: sparks.play()
        Track { target: root; property: "opacity"; keys: [0, 0, 0.15, 1] }
        Track { target: chest; property: "scale"; keys: [0, 0.3, 0.2, 1, 0.5, 0.88, 0.62, 1.15, 0.8, 1] }
        Track { target: chest; property: "rotation"; keys: [0.15, 0, 0.23, -8, 0.31, 8, 0.39, -8, 0.47, 8, 0.55, 0] }
        Track { target: root; property: "risen"; keys: [0.55, 0, 0.95, 1]; ease: "OutBack" }
        Track { target: button; property: "scale"; keys: [0.8, 0, 1.1, 1]; ease: "OutBack" }
        Cue { at: 0.55; name: "open" }
    }
}
