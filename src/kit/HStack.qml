import QtQuick
import Kit

/// A row that reads from the right and centres its children on one line.
Row {
    function centre(child) { if (child) child.anchors.verticalCenter = verticalCenter }

    layoutDirection: Qt.RightToLeft
    spacing: Theme.gap
    onChildrenChanged: centre(children[children.length - 1])
    Component.onCompleted: Array.from(children).forEach(centre)
}
