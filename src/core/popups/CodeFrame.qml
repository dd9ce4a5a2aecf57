import QtQuick
import Kit

/// The template of a CodePopup.
PopupFrame {
    id: root

    property alias hint: hint.text
    property alias placeholder: field.placeholder
    property bool loading: false

    closable: !loading

    Paragraph { id: hint }
    TextField {
        id: field
        objectName: "inputField"
        maximumLength: 64
        horizontalAlignment: TextInput.AlignHCenter
        readOnly: root.loading
    }
    Item {
        width: root.contentWidth
        height: 60

        Label { objectName: "errorText"; anchors.fill: parent; color: Theme.bad }
        Spinner { visible: root.loading; anchors.centerIn: parent; size: 90 }
    }
    Button { objectName: "okButton"; text: "ثبت کد"; interactable: !root.loading }
}
