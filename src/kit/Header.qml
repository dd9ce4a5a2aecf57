import QtQuick
import Engine
import Kit

/// The band at the top of a panel or page: a title over a frieze of tiles.
Rectangle {
    id: root

    property alias text: title.text
    property alias textName: title.objectName
    property Tone tone: Theme.turquoise
    /// A picture that fills the band; make the band taller for it.
    property alias banner: banner.name
    property alias bannerName: banner.objectName

    width: parent ? parent.width : 0
    height: 220
    gradient: Gradient {
        GradientStop { position: 0; color: root.tone.deep }
        GradientStop { position: 1; color: root.tone.dark }
    }

    Picture { anchors.fill: parent; name: "ui/tilework"; fit: Picture.Tile; opacity: 0.08 }
    Picture { id: banner; anchors.fill: parent; fit: Picture.Crop }
    Title {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 92 - height / 2
        width: 560
        size: 76
        tone: root.tone
        lowerColor: Theme.gold
    }
    Picture { y: root.height - 44; width: root.width; height: 52; name: "ui/frieze"; fit: Picture.Stretch }
}
