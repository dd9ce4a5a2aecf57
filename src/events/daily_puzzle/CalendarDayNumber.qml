import QtQuick
import Engine
import Kit

/// A day's number, in the middle of its face. A number needs no right-to-left label around it.
Label {
    property int day

    objectName: "dayDateText"
    x: (parent.width - width) / 2
    y: (parent.height - height) / 2 - 2
    width: Math.ceil(implicitWidth)
    text: Persian.fix(String(day))
    size: Theme.large
}
