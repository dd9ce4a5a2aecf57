import QtQuick
import Engine
import Kit

/// An offer's hero in a landscape, with a slogan beside it or under it.
Box {
    id: root

    property alias landscape: landscape.name
    property alias hero: hero.name
    property alias slogan: slogan.text
    property Tone tone: Theme.lapis
    /// Where the hero stands: Qt.AlignLeft, Qt.AlignRight or Qt.AlignHCenter.
    property int side: Qt.AlignRight
    readonly property bool centred: side === Qt.AlignHCenter

    width: parent.width
    height: 340
    radius: 26
    color: Theme.gold
    border { width: 5; color: tone.deep }

    Item {
        anchors { fill: parent; margins: 14 }
        clip: true

        Picture { id: landscape; anchors.fill: parent; fit: Picture.Crop }
        Rectangle { anchors.fill: parent; color: root.tone.deep; opacity: 0.1 }
        Hero {
            id: hero
            x: root.centred ? (parent.width - size) / 2 : root.side === Qt.AlignLeft ? 24 : parent.width - size - 24
            y: 16
            size: parent.height - (root.centred ? 110 : 24)
        }
        RtlTitle {
            id: slogan
            x: root.side === Qt.AlignLeft ? hero.size + 44 : 20
            y: root.centred ? parent.height - height - 8 : (parent.height - height) / 2
            width: parent.width - (root.centred ? 40 : hero.size + 64)
            wrap: true
            tone: root.tone
            lowerColor: Theme.sunlight
        }
    }
}
