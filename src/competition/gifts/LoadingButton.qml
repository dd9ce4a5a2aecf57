import QtQuick
import Kit

/// A main button that shows a spinner, and takes no tap, while the server's answer is awaited.
Button {
    id: root

    property string caption
    property bool loading: false

    text: loading ? "" : caption
    interactable: !loading
    pulse: true

    Spinner { visible: root.loading; anchors { centerIn: parent; verticalCenterOffset: -6 } size: 100; tint: Theme.white }
}
