import QtQuick
import Engine
import Kit

Item {
    id: root
    property int number
    property bool shaded
    /// How far the borders of the tier in progress have slid out.
    property real borderShift: away
    readonly property real away: 1100
    readonly property real roadX: 450

    objectName: "tier"
    y: number * height
    width: 1080
    height: 300

    Rectangle { x: root.roadX; width: root.width - x; height: root.height; color: Theme.seasonPass.light; opacity: 0.45 }
    Rectangle { visible: root.shaded; anchors.fill: parent; color: Theme.shade; opacity: 0.7 }
    Rectangle { y: root.height - 3; width: root.width; height: 3; color: Theme.shadow }
    Rectangle { x: 200; y: 144; width: 620; height: 12; color: road.value < 1 ? Theme.seasonPass.deep : Theme.gold }
    Rectangle {
        id: road
        objectName: "progressBar"
        property real value
        x: root.roadX - width / 2; width: 48; height: root.height
        color: Theme.seasonPass.deep

        Rectangle {
            x: 6; width: 36; height: root.height * road.value
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.saffron.light }
                GradientStop { position: 1; color: Theme.saffron.main }
            }
        }
    }
    Repeater {
        model: root.borderShift < root.away ? 2 : 0

        Rectangle {
            x: index ? root.borderShift : -root.borderShift
            y: index * (root.height - height)
            width: root.width; height: 10
            color: Theme.gold
        }
    }
    HStack { objectName: "premiumReward"; x: 52; y: 39 }
    HStack { objectName: "otherRewards"; x: 800 - width / 2; y: 39; spacing: 26 }
    Pressable {
        objectName: "gemButton"
        x: root.roadX - width / 2; y: 80; width: 140; height: 140

        Icon { size: 140; name: road.value < 1 ? "season_pass/gem" : "season_pass/gem_done" }
        Title { objectName: "tierNumber"; anchors.centerIn: parent; tone: road.value < 1 ? Theme.seasonPass : Theme.saffron }
    }

    Clip { name: "select"; Track { target: root; property: "borderShift"; keys: [0, root.away, 1, 0]; ease: "OutQuad" } }
    Clip { name: "deselect"; Track { target: root; property: "borderShift"; keys: [0, 0, 1, root.away]; ease: "InQuad" } }
}
