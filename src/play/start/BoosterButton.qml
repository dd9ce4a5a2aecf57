import QtQuick
import Engine
import Kit

/// Its states are Locked, Unavailable, Available and Active.
Pressable {
    id: root

    property string picture
    property int unlockLevel: 0
    /// The boosters in hand, as the badge shows them.
    property string count
    readonly property bool locked: state === "Locked"
    readonly property bool chosen: state === "Active"

    width: 196
    height: 196
    z: info.visible ? 1 : 0
    states: [State { name: "Locked" }, State { name: "Unavailable" }, State { name: "Available" }, State { name: "Active" }]

    Slab { anchors.fill: parent; radius: 56; tone: root.locked ? Theme.grey : root.chosen ? Theme.green : Theme.cream }
    Icon { id: icon; x: 26; y: 16; name: root.picture; size: 144; grey: root.locked ? 1 : 0; opacity: root.locked ? 0.6 : 1 }

    Item {
        x: 170; y: 170

        // One badge serves both states: the count of boosters in hand, or a plus to buy one.
        Badge {
            readonly property bool inHand: root.state === "Available"

            anchors.centerIn: parent
            visible: inHand || root.state === "Unavailable"
            size: 72
            text: inHand ? root.count : ""
            tone: inHand ? Theme.pomegranate : Theme.green

            Icon { anchors.centerIn: parent; visible: !parent.inHand; name: "ui/plus"; size: 46 }
        }
        Icon { anchors.centerIn: parent; name: root.locked ? "ui/lock" : root.chosen ? "ui/done" : ""; size: 84 }
    }
    // The sparks of a purchase and the tip of a locked button are made when they are first wanted.
    Loader {
        id: sparks
        x: 98; y: 98
        active: false
        sourceComponent: Particles { pictures: ["board/spark"]; burst: 10; size: 60; life: 0.6; gravity: 300 }
    }
    Loader {
        id: info
        objectName: "info"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 30 }
        visible: false
        active: visible
        sourceComponent: Tooltip { width: 440; text: "در مرحله %1 باز میشود".arg(root.unlockLevel) }
    }
    TouchArea { objectName: "uiBlock"; visible: false; x: -2000; y: -2000; width: 4000; height: 4000; interactable: false }

    resources: [
        Clip {
            name: "Choose"
            Track { target: icon; property: "scale"; keys: [0, 1, 0.1, 1.3, 0.28, 1] }
            Track { target: icon; property: "rotation"; keys: [0, 0, 0.1, -12, 0.28, 0] }
        },
        Clip {
            name: "Buy Animation"
            onCue: {
                sparks.active = true;
                sparks.item.play();
            }
            Track { target: icon; property: "scale"; keys: [0, 1, 0.35, 2.2, 0.6, 0.85, 0.72, 1] }
            Track { target: icon; property: "y"; keys: [0, 16, 0.35, -150, 0.6, 16] }
            Cue { at: 0.58; name: "landed" }
        }
    ]
}
