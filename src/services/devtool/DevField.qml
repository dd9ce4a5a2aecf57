import QtQuick
import Kit

/// A place to type a number on the developer overlay, sized like a DevButton.
TextField {
    property int parts: 1

    width: parent ? parent.width / parts : 0
    height: parent ? parent.rowHeight : 0
    horizontalAlignment: TextInput.AlignHCenter
    selectsOnFocus: true
}
