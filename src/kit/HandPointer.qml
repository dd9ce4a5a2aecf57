import QtQuick
import Kit

/// A hand that keeps tapping the point where this item stands.
Item {
    id: root

    property real reach: 0

    SequentialAnimation on reach {
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation { to: 1; duration: Theme.slow / 2; easing.type: Easing.OutQuad }
        NumberAnimation { to: 0; duration: Theme.slow / 2; easing.type: Easing.InQuad }
    }

    Icon { anchors.centerIn: parent; name: "ui/ring"; size: 130; scale: 0.4 + root.reach; opacity: 1 - root.reach }
    Icon { x: -40 + 20 * root.reach; y: -14 + 36 * root.reach; name: "ui/hand"; size: 190; rotation: -20 }
}
