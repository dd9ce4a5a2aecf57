import QtQuick
import Engine
import Kit

/// A Label that shapes its text for reading from the right.
Item {
    id: root

    property string text
    property alias size: label.size
    property alias wrap: label.wrap
    property alias color: label.color
    property alias font: label.font
    property alias horizontalAlignment: label.horizontalAlignment
    property alias verticalAlignment: label.verticalAlignment
    readonly property alias contentWidth: label.contentWidth

    implicitWidth: Math.ceil(label.implicitWidth)
    implicitHeight: label.implicitHeight

    Label {
        id: label
        y: label.verticalAlignment === Text.AlignTop && scale === 1 ? 0 : (root.height - height) / 2
        width: root.width
        scale: wrap && height > root.height ? root.height / height : 1
        text: Persian.fix(root.text)
    }
}
