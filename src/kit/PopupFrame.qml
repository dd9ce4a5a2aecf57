import QtQuick
import Engine
import Kit

/// The root of a popup: a dimmed ground, a hero over a ribbon, and a plaque that grows round its children, which
/// stand in a centred column. A popup too tall for the screen shrinks to fit.
Item {
    id: root

    default property alias content: column.data
    /// Items placed freely over the plaque, such as a corner tag or an info button.
    property alias decorations: plaque.data
    property alias title: ribbon.text
    property alias titleName: ribbon.textName
    property alias hero: hero.name
    property alias heroName: hero.pictureName
    property alias heroSize: hero.size
    property Tone tone: Theme.turquoise
    property Tone ribbonTone: tone === Theme.turquoise ? Theme.pomegranate : tone
    property alias closable: closeButton.visible
    property alias closeName: closeButton.objectName
    property alias groundName: ground.objectName
    property alias spacing: column.spacing
    property real bodyWidth: 920
    /// No plaque: the children stand on the dimmed ground, as for a celebration or a how-to-play.
    property bool bare: false
    readonly property alias contentWidth: column.width

    property bool closeWithBackButton: true
    property list<Item> openElements: [window]
    property list<Item> closeElements: [window]

    anchors.fill: parent

    Dimmer { id: ground }
    Item {
        id: window
        anchors.fill: parent

        Item {
            anchors.centerIn: parent
            width: root.bodyWidth
            height: plaque.y + plaque.height
            scale: Math.min(1, (root.height - 2 * Theme.margin) / height)

            Hero { id: hero; visible: name !== ""; anchors.horizontalCenter: parent.horizontalCenter }
            // The plaque keeps its own touches, so that only a tap beside it counts as a tap on the ground.
            TouchArea { visible: !root.bare; anchors.fill: plaque }
            Item {
                id: plaque
                y: 84 + (hero.name !== "" ? hero.height * 0.86 : 0)
                width: parent.width
                height: column.y + column.height + (root.bare ? 0 : 96)

                Plaque {
                    visible: !root.bare
                    anchors.fill: parent
                    tone: root.tone
                    lintel: ribbon.text !== "" ? 104 : 28
                }
                Ribbon {
                    id: ribbon
                    visible: text !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -84
                    width: Math.min(860, root.bodyWidth - 50)
                    tone: root.ribbonTone
                }
                VStack {
                    id: column
                    x: root.bare ? 0 : 70
                    y: ribbon.text !== "" ? 146 : 84
                    width: parent.width - 2 * x
                }
                CloseButton {
                    id: closeButton
                    x: Math.min(parent.width - 84, (parent.width + root.width) / 2 - width)
                    y: -50
                }
            }
        }
    }
}
