import QtQuick
import Engine
import Kit

/// A picture over a caption, beside the play button.
Pressable {
    id: root

    property alias icon: icon.name
    property alias text: caption.text
    property alias textName: caption.objectName
    property Tone tone: Theme.turquoise
    readonly property Tone shownTone: interactable ? tone : Theme.grey

    implicitWidth: 210
    implicitHeight: 200

    Box { y: 50; width: slab.width; height: slab.height; radius: slab.radius; color: Theme.shadow }
    Slab { id: slab; y: 40; width: root.width; height: root.height - y; radius: 48; tone: root.shownTone }
    Icon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: -8; size: 140 }
    Title {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        y: 152 - height / 2; width: root.width - 24
        size: 40
        tone: root.shownTone
    }
}
