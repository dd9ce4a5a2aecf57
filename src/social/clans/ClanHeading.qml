import QtQuick
import Kit

/// A clan's coat of arms and name, with a few words under the name, in a tiled niche.
Showcase {
    id: root

    property alias iconName: icon.objectName
    property alias nameName: name.objectName
    property alias noteName: note.objectName

    height: 280
    tone: Theme.lapis

    Icon { anchors.centerIn: icon; name: "ui/glow"; size: 260; tint: Theme.sunlight }
    ClanIcon { id: icon; x: root.width - width - 34; y: 30; size: 220 }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 40
        width: icon.x - x - 16

        RtlLabel {
            id: name
            width: parent.width
            size: 58
            color: Theme.gold
            font.weight: Font.Black
            horizontalAlignment: Text.AlignRight
        }
        Paragraph {
            id: note
            visible: text !== ""
            height: Math.min(150, implicitHeight)
            size: 30
            color: Theme.white
            horizontalAlignment: Text.AlignRight
        }
    }
}
