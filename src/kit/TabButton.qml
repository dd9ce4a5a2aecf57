import QtQuick
import Kit

/// One tab of a TabBar. The screen says which one is checked.
Pressable {
    id: root

    property alias text: caption.text
    property alias textName: caption.objectName
    property alias highlightName: highlight.objectName
    property bool checked: false
    property Tone tone: Theme.saffron

    implicitWidth: parent && parent.tabWidth ? parent.tabWidth : 300

    Slab { id: highlight; visible: root.checked; anchors.fill: parent; tone: root.tone }
    Title {
        id: caption
        anchors { centerIn: parent; verticalCenterOffset: highlight.visible ? -highlight.lift : 0 }
        width: root.width - 40
        size: 46
        outline: highlight.visible ? root.tone.deep : Theme.shadow
        opacity: highlight.visible ? 1 : 0.85
    }
}
