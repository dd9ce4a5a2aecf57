import QtQuick
import Engine
import Kit

/// The root of a full-screen panel: a tiled ground, a header with a close button, and the children under the header.
Item {
    id: root

    default property alias content: body.data
    /// Items placed freely over the header, such as a coin pill or a countdown.
    property alias decorations: header.data
    property alias title: header.text
    property alias titleName: header.textName
    property alias banner: header.banner
    property alias bannerName: header.bannerName
    property alias hero: hero.name
    property alias heroName: hero.pictureName
    property real headerHeight: hero.name !== "" ? 560 : 220
    property Tone tone: Theme.turquoise
    property alias closable: closeButton.visible
    property alias closeName: closeButton.objectName

    property bool closeWithBackButton: true
    property list<Item> openElements
    property list<Item> closeElements

    anchors.fill: parent

    TouchArea { anchors.fill: parent }
    Ground { tone: root.tone }
    Item { id: body; anchors { fill: parent; topMargin: header.height } }
    Header {
        id: header
        height: root.headerHeight
        tone: root.tone

        Item {
            anchors { fill: parent; bottomMargin: 44 }
            clip: true

            Hero {
                id: hero
                visible: name !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                y: 170
                size: Math.max(0, header.height - 230)
            }
        }
        CloseButton { id: closeButton; anchors { right: parent.right; rightMargin: 28 } y: 30 }
    }
}
