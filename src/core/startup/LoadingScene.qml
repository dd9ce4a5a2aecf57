import QtQuick
import Engine
import Kit

Item {
    id: root

    /// From 0 to 1 while the tiles fan out around Nelka.
    property real spread: 0

    anchors.fill: parent

    Clip {
        name: "Intro"
        length: 1.2
        Track { target: emblem; property: "scale"; keys: [0, 0.4, 0.45, 1]; ease: "OutBack" }
        Track { target: emblem; property: "opacity"; keys: [0, 0, 0.15, 1] }
        Track { target: nelka; property: "y"; keys: [0, 300, 0.1, 300, 0.55, -760]; ease: "OutBack" }
        Track { target: root; property: "spread"; keys: [0, 0, 0.3, 0, 0.85, 1]; ease: "OutBack" }
        Track { target: bar; property: "value"; keys: [0, 0.02, 1.2, 0.8] }
    }

    Backdrop { anchors.fill: parent; name: "prologue/house"; fit: Picture.Crop }
    // Evening light over the yard sets Nelka and the tiles off from the house.
    Rectangle {
        anchors { fill: parent; topMargin: root.height - 1300 }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.purple.dark, 0) }
            GradientStop { position: 0.7; color: Qt.alpha(Theme.purple.deep, 0.72) }
        }
    }

    Hero {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.5 - 890 - (root.height - 1920) * 0.25
        width: 800
        height: 460
        size: 460
        name: "ui/logo"
    }

    // The point at the foot of the screen from which Nelka and the tiles rise.
    Item {
        x: root.width / 2
        y: root.height - 300

        Icon { x: -size / 2; y: -980; size: 1100; name: "ui/glow"; tint: Theme.sunlight; opacity: 0.8 * root.spread }
        Repeater {
            model: [
                { face: "pomegranate", x: -400, y: -130, turn: -20 },
                { face: "pomegranate", x: -420, y: -370, turn: 10 },
                { face: "pomegranate", x: -360, y: -600, turn: -12 },
                { face: "teapot", x: 420, y: -110, turn: 16 },
                { face: "watermelon", x: 425, y: -400, turn: -10 },
                { face: "tulip", x: 350, y: -620, turn: 14 }
            ]

            Picture {
                x: modelData.x * root.spread - width / 2
                y: modelData.y * root.spread - height / 2
                width: 160
                height: 180
                scale: root.spread
                rotation: modelData.turn * root.spread
                name: "board/tile"

                Icon { x: 21; y: 16; size: 118; name: "tiles/" + modelData.face }
            }
        }
        Picture { id: nelka; x: -width / 2; width: 630; height: 840; name: "characters/nelka_wave" }
    }

    Plaque {
        x: -60
        y: root.height - 290
        width: root.width + 120
        height: 520
        tone: Theme.turquoise
        lintel: 28
    }
    ProgressBar {
        id: bar
        objectName: "fistLoadingrogressBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 200
        width: 820
        height: 84
        tone: Theme.saffron
        text: "در حال آماده‌سازی…"
    }
    Label {
        objectName: "versionText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 92
        size: Theme.small
        color: Theme.softInk
    }
}
