import QtQuick
import Kit

RailButton {
    id: root

    property bool full

    objectName: "goldenReserveButton"
    icon: full ? "shop/safe_open" : "shop/safe"
    badge: full ? "پر" : ""
    tone: Theme.reserve

    Sparkle { visible: !root.full; x: 124; y: 6; size: 48; rest: 2400 }
}
