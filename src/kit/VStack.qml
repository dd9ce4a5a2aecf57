import QtQuick
import Kit

/// A column that centres its children.
Column {
    function centre(child) { if (child) child.anchors.horizontalCenter = horizontalCenter }

    spacing: Theme.gap
    onChildrenChanged: centre(children[children.length - 1])
    Component.onCompleted: Array.from(children).forEach(centre)
}
