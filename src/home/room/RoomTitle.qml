import QtQuick
import Engine
import Kit

/// A room's name, on a ribbon that drops in at the top of the screen.
Ribbon {
    id: root

    property real restY: 50

    anchors.horizontalCenter: parent.horizontalCenter
    width: 760

    Clip { autoplay: true; Track { target: root; property: "y"; keys: [0, -200, 0.5, root.restY]; ease: "OutBack" } }
}
