import QtQuick
import Engine
import Kit

/// A speech bubble beside its sender's face: others speak from the right, the player from the left.
Item {
    id: root

    default property alias content: body.data
    property bool isPlayerMessage: false
    property Tone tone: isPlayerMessage ? Theme.green : Theme.cream
    /// What the content needs; the bubble is never narrower than its heading.
    property real bodyWidth: 0
    property alias aside: aside.data
    property alias senderName: name.text
    property alias timeText: time.text
    property alias face: avatar.name
    property alias faceFrame: avatar.frame
    readonly property real maxBodyWidth: 680

    width: parent ? parent.width : 0
    height: bubble.height

    Avatar { id: avatar; objectName: "avatar"; x: root.isPlayerMessage ? 24 : root.width - width - 24; size: 124 }
    Card {
        id: bubble
        x: root.isPlayerMessage ? avatar.x + avatar.width + 26 : avatar.x - width - 26
        width: body.width + 60
        height: body.y + body.height + 30
        tone: root.tone

        Picture {
            x: root.isPlayerMessage ? -30 : bubble.width - 18
            y: 50; width: 48; height: 27
            rotation: root.isPlayerMessage ? 90 : -90
            name: "ui/pointer"
            tint: Qt.tint(root.tone.pale, "#60ffffff")
        }
        RtlLabel {
            id: name
            objectName: "displayName"
            anchors.right: body.right
            y: 14
            width: Math.min(implicitWidth, 460)
            size: 32
            color: root.tone === Theme.cream ? Theme.clan.dark : root.tone.dark
            font.weight: Font.Black
        }
        RtlLabel { id: time; objectName: "messageTime"; x: body.x; y: 22; size: 24; color: Theme.softInk }
        VStack {
            id: body
            x: 30; y: 66
            width: Math.min(root.maxBodyWidth, Math.max(root.bodyWidth, name.width + time.width + 30))
            spacing: 10
        }
    }
    Item { id: aside; x: bubble.x - Theme.touch }
}
