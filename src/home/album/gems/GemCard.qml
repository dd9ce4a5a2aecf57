import QtQuick
import Engine
import Kit

Pressable {
    id: root

    property alias picture: stone.name
    property string toneName: "turquoise"
    property bool locked: false
    /// A popup lays the card out larger, which keeps it sharp, and sets its light turning.
    property real k: 1
    readonly property Tone tone: locked ? Theme.grey : Theme[toneName] ?? Theme.turquoise

    width: 490 * k
    height: 600 * k

    Card { anchors.fill: parent; radius: Theme.radius * root.k }
    Box {
        id: niche
        x: 20 * root.k; y: x; width: root.width - 2 * x; height: 380 * root.k
        radius: 26 * root.k
        border { width: 5 * root.k; color: root.locked ? Theme.grey.light : Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: root.tone.deep }
            GradientStop { position: 1; color: root.tone.dark }
        }

        Icon { visible: !root.locked; anchors.centerIn: parent; name: "ui/glow"; size: niche.height; opacity: 0.8 }
        Icon {
            visible: !root.locked && root.k === 1
            anchors.centerIn: parent
            name: "ui/rays"
            size: niche.height
            tint: Theme.sunlight
        }
        Rays { visible: root.k > 1; anchors.centerIn: parent; size: niche.height }
        Icon {
            id: stone
            anchors.centerIn: parent
            size: 270 * root.k
            grey: root.locked ? 1 : 0
            opacity: root.locked ? 0.55 : 1
        }
        Icon { visible: root.locked; anchors.centerIn: parent; name: "ui/lock"; size: 130 * root.k }
    }
    Icon { objectName: "completed"; x: 32 * root.k; y: x; name: "ui/done"; size: 84 * root.k }
    Tag {
        x: root.width - width - 34 * root.k
        y: 34 * root.k
        height: 60 * root.k
        tone: Theme.lapis
        icon: "rewards/coin"
        textName: "coin"
    }
    ProgressBar {
        objectName: "progressBar"
        x: 55 * root.k
        y: 364 * root.k
        width: root.width - 2 * x
        height: 64 * root.k
    }
    Label { objectName: "gem"; y: 428 * root.k; width: root.width; size: 54 * root.k }
    Label { objectName: "level"; y: 508 * root.k; width: root.width; size: 36 * root.k; color: Theme.softInk }
}
