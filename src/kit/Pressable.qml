import QtQuick
import Engine
import Kit

/// Makes a button of whatever it holds: its children squash under the finger.
TouchArea {
    id: root

    default property alias content: body.data
    /// Breathes, to mark the one thing that the player should tap.
    property bool pulse: false
    property real squash: pressed ? 1 : 0
    property real breath: 0

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Behavior on squash { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack } }
    // Out and back in one animation: the sine curve eases both ways as two of InOutSine would.
    NumberAnimation on breath {
        running: root.pulse && root.visible && root.interactable
        loops: Animation.Infinite
        alwaysRunToEnd: true
        from: 0
        to: 0.045
        duration: 2 * Theme.slow
        easing.type: Easing.SineCurve
    }

    Item {
        id: body
        anchors.fill: parent
        transform: Scale {
            origin { x: root.width / 2; y: root.height * 0.65 }
            xScale: 1 + root.breath - 0.03 * root.squash
            yScale: 1 + root.breath - 0.12 * root.squash
        }
    }
}
