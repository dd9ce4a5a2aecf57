import QtQuick
import Kit

/// A row of a list: its children run from the right edge, and `trailing` from the left.
Card {
    default property alias content: leading.data
    property alias trailing: trailing.data

    HStack {
        id: leading
        anchors {
            right: parent.right
            rightMargin: 24
            verticalCenter: parent.verticalCenter
            verticalCenterOffset: -5
        }
        spacing: 18
    }
    HStack {
        id: trailing
        anchors { left: parent.left; leftMargin: 24; verticalCenter: leading.verticalCenter }
        spacing: 12
    }
}
