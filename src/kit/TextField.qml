import QtQuick
import Engine
import Kit

/// A place to type. With `wrap` and some height it takes several lines.
TouchArea {
    id: root

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias placeholder: hint.text
    property alias horizontalAlignment: input.horizontalAlignment
    property alias readOnly: input.readOnly
    property alias validator: input.validator
    property bool wrap: false
    /// The first key then replaces the whole text.
    property bool selectsOnFocus: false
    readonly property alias editing: input.activeFocus

    signal accepted
    signal editingFinished

    implicitWidth: 780
    implicitHeight: Theme.touch
    onClicked: input.forceActiveFocus()
    onActiveFocusChanged: if (activeFocus) input.forceActiveFocus()

    Well { anchors.fill: parent; floor: Theme.white; color: root.editing ? Theme.turquoise.main : Theme.cream.dark }
    RtlLabel {
        id: hint
        visible: input.text === ""
        anchors.fill: input
        color: Theme.grey.main
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: input.verticalAlignment
    }
    TextInput {
        id: input
        anchors {
            fill: parent
            leftMargin: 34
            rightMargin: 34
            topMargin: root.wrap ? 26 : 8
            bottomMargin: root.wrap ? 16 : 0
        }
        clip: true
        enabled: root.interactable
        color: Theme.ink
        selectionColor: Theme.turquoise.main
        font { family: Theme.font; pixelSize: Theme.body; weight: Font.Bold }
        horizontalAlignment: TextInput.AlignRight
        verticalAlignment: root.wrap ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: root.wrap ? TextInput.Wrap : TextInput.NoWrap
        onActiveFocusChanged: if (activeFocus && root.selectsOnFocus) Qt.callLater(selectAll)
        onAccepted: root.accepted()
        onEditingFinished: root.editingFinished()
    }
}
