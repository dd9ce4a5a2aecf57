import QtQuick
import Kit

/// Centred rows of reward cells that read from the right. They shrink to fit its width, and its height if it has one.
Item {
    id: root

    property real cellSize: 190
    property int perRow: 4
    /// The rewards beside a chest begin a new row.
    property bool chestAlone: false
    property real spacing: Theme.gap
    /// Cells without a card of their own, for a Well or a Card.
    property bool bare: true
    property Tone tone: Theme.saffron
    readonly property real widthFit: Math.min(1, width / Math.max(1, rows.width))

    implicitWidth: 720
    implicitHeight: rows.height * widthFit

    VStack {
        id: rows
        objectName: "rows"

        anchors.centerIn: parent
        spacing: root.spacing
        scale: Math.min(root.widthFit, root.height / Math.max(1, height))
    }
}
