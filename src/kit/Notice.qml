import QtQuick
import Kit

/// Stands where content is missing and says why: empty, locked, coming soon. Children follow the text.
VStack {
    id: root

    property alias picture: picture.name
    property alias text: message.text
    property alias textName: message.objectName
    property Tone tone: Theme.lapis
    /// Dark text, for a notice inside a popup or a card.
    property bool overPaper: false

    width: 760

    Icon { id: picture; name: "ui/empty"; size: root.overPaper ? 220 : 320 }
    Title {
        id: message
        width: root.width
        size: root.overPaper ? Theme.body : Theme.large
        wrap: true
        color: root.overPaper ? Theme.softInk : Theme.white
        outline: root.overPaper ? "transparent" : root.tone.deep
    }
}
