import QtQuick
import Engine
import Kit

/// An event's button on the side of the home screen: its picture in a medallion, over a countdown or a word.
Pressable {
    id: root

    property alias icon: picture.name
    property alias iconName: picture.objectName
    property alias text: caption.text
    property alias textName: caption.objectName
    /// The object name of the plate under the text, for a screen that hides it.
    property alias plateName: plate.objectName
    property alias badge: badge.text
    property alias badgeName: badge.objectName
    property bool locked: false
    property alias lockName: lock.objectName
    property Tone tone: Theme.turquoise
    readonly property Tone shownTone: lock.visible ? Theme.grey : tone

    implicitWidth: 180
    implicitHeight: 196

    Slab {
        id: rim
        anchors.horizontalCenter: parent.horizontalCenter
        width: 156; height: 162; radius: 78; depth: 7
        tone: lock.visible ? Theme.grey : Theme.saffron

        Box {
            x: 14; y: 13; width: 128; height: 128; radius: 64
            border { width: 3; color: rim.tone.deep }
            color: root.shownTone.dark
            lowerColor: root.shownTone.light
        }
        Icon { id: picture; x: 16; y: 8; size: 124; grey: lock.visible ? 1 : 0 }
    }
    Box {
        id: plate
        visible: root.text !== ""
        y: 138; width: root.width; height: 52; radius: 26
        color: root.shownTone.deep
        border { width: 3; color: rim.tone.light }

        Title { id: caption; anchors.centerIn: parent; width: parent.width - 16; size: 30; tone: root.shownTone }
    }
    Icon { id: lock; visible: root.locked; x: root.width - 66; y: -4; name: "ui/lock"; size: 66 }
    Badge { id: badge; visible: text !== "" && !lock.visible; x: root.width - width; y: -4; size: 56 }
}
