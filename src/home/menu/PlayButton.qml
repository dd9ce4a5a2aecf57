import QtQuick
import Engine
import Kit

/// The way into the next level, in a golden rim and in the colour of that level's difficulty.
Pressable {
    id: root

    property alias textName: caption.objectName
    property int difficulty: 0
    readonly property list<Tone> tones: [Theme.green, Theme.hardLevel, Theme.superHardLevel]
    readonly property Tone tone: interactable ? tones[difficulty] : Theme.grey

    implicitWidth: 540
    implicitHeight: 200
    pulse: true

    Box { y: 12; width: root.width; height: root.height; radius: rim.radius; color: Theme.shadow }
    Slab { id: rim; anchors.fill: parent; radius: 76; depth: 8; tone: Theme.saffron }
    Slab { anchors { fill: parent; margins: 15; bottomMargin: 21 } radius: 62; tone: root.tone }
    Icon { x: -24; y: 58; name: "ui/rosette"; size: 70 }
    Icon { x: root.width - 46; y: 58; name: "ui/rosette"; size: 70 }
    Title {
        id: caption
        anchors { centerIn: parent; verticalCenterOffset: -8 }
        width: root.width - 120
        size: 84
        tone: root.tone
    }
    Sparkle { visible: root.interactable; x: 44; y: -16; rest: 1400 }
    Tag {
        visible: root.difficulty > 0
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        height: 60
        icon: "ui/fire"
        text: root.difficulty === 1 ? "سخت" : "خیلی سخت"
    }
}
