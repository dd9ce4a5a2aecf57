import QtQuick
import Engine
import Kit

/// Makes a button of whatever it holds: its children squash under the finger.
PressArea {
    id: root

    /// Breathes, to mark the one thing that the player should tap.
    property bool pulse: false

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    squashTime: Theme.quick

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
}
