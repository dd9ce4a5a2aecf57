import QtQuick
import Kit

/// The root of an event's explanation: its FlowSteps zigzag down the dimmed screen.
PopupFrame {
    id: root
    default property alias steps: stepColumn.data
    /// A last remark, under the steps.
    property alias note: noteText.text

    bare: true
    bodyWidth: 960
    ribbonTone: tone

    // No plaque lies behind the note, so the ground is dimmed twice.
    decorations: Rectangle { parent: root; anchors.fill: parent; z: -1; color: Theme.shade }
    content: [
        Column { id: stepColumn; readonly property Tone tone: root.tone; width: root.contentWidth; spacing: 44 },
        Paragraph { id: noteText; visible: text !== ""; width: 860; size: 38; color: Theme.sunlight },
        Button { objectName: "okButton"; text: "فهمیدم!" }
    ]
}
