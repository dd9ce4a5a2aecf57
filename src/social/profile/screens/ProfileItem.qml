import QtQuick
import Kit

/// One avatar or one frame to choose.
Pressable {
    id: root
    property string avatar
    property string frame
    property bool checked: false
    property bool locked: false

    width: 180
    height: 180

    Card { anchors.fill: parent; tone: root.checked ? Theme.green : Theme.cream }
    Icon { visible: root.frame === ""; x: 22; y: 16; size: 136; name: root.avatar }
    // Only the frames' tab shows one, and a grid of avatars is dear enough to open without it.
    Loader {
        active: root.frame !== ""
        x: 16; y: 11
        sourceComponent: Avatar { size: 148; name: "ui/person"; frame: root.frame }
    }
    Icon { objectName: "checkIcon"; visible: root.checked; x: 114; y: 112; size: 68; name: "ui/done" }
    Icon { objectName: "lockIcon"; visible: root.locked; x: 104; y: 100; size: 78; name: "ui/lock" }
}
