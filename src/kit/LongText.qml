import QtQuick
import Engine
import Kit

/// A text that can be longer than its place, as one that the server or the content sends: it grows up to
/// `maximumHeight`, and beyond that it scrolls on a sheet of its own and shows that there is more: a bar at its side
/// and, while more lies below, a fade and an arrow at its foot. Its child is the text, which wraps at its width.
Item {
    id: root

    default property alias content: body.data
    property real maximumHeight: 480
    /// The sheet under a text that scrolls, into which it fades at an edge that cuts it; transparent for none, as over
    /// a picture.
    property color ground: Theme.paper
    property color edge: Theme.well
    property Tone tone: Theme.saffron
    // As a ScrollList's, so that C++ scrolls it as one.
    property alias contentY: list.contentY
    readonly property alias contentHeight: list.contentHeight
    readonly property alias contentItem: list.contentItem
    readonly property bool overflows: body.height > maximumHeight + 1
    readonly property bool moreBelow: overflows && list.contentY < list.contentHeight - list.height - 2

    implicitWidth: 780
    implicitHeight: Math.min(body.height, maximumHeight)

    Box {
        visible: root.overflows && root.ground.a > 0
        anchors { fill: parent; margins: -8; leftMargin: -34; rightMargin: -16 }
        radius: Theme.radiusSmall
        color: root.ground
        border { width: 4; color: root.edge }
    }
    Flickable {
        id: list
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: root.overflows
        maximumFlickVelocity: 6000
        flickDeceleration: 3000
        clip: true

        Item { id: body; width: list.width; height: childrenRect.height }
    }
    Rectangle {
        visible: root.overflows && list.contentY > 2 && root.ground.a > 0
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 48
        gradient: Gradient {
            GradientStop { position: 0; color: root.ground }
            GradientStop { position: 1; color: Qt.alpha(root.ground, 0) }
        }
    }
    Rectangle {
        visible: root.moreBelow && root.ground.a > 0
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.min(120, root.height / 3)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(root.ground, 0) }
            GradientStop { position: 0.8; color: root.ground }
        }
    }
    // The bar lies in the margin on the left, where the lines end when they are read from the right.
    Box {
        visible: root.overflows
        x: -24
        width: 12
        height: parent.height
        radius: 6
        color: Qt.alpha(root.tone.deep, 0.16)

        Box {
            width: parent.width
            y: list.visibleArea.yPosition * parent.height
            height: list.visibleArea.heightRatio * parent.height
            radius: 6
            color: root.tone.dark
        }
    }
    Slab {
        objectName: "moreSign"
        visible: root.moreBelow
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -10 }
        width: 76
        height: 66
        tone: root.tone

        Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -3; size: 44; name: "ui/arrow_down" }
    }
}
