import QtQuick
import Engine
import Kit

/// The padlock on a card's button. Its clip rattles it, and it falls off.
Item {
    id: root

    property alias clipName: breaking.name

    objectName: "lockImage"
    width: 84
    height: 84

    Icon { id: lock; name: "ui/lock"; size: root.width }
    Clip {
        id: breaking

        Track { target: lock; property: "rotation"; keys: [0, 0, 0.1, -18, 0.2, 18, 0.3, -18, 0.4, 0, 0.7, 70] }
        Track { target: lock; property: "scale"; keys: [0, 1, 0.4, 1.4, 0.7, 0.9] }
        Track { target: lock; property: "y"; keys: [0, 0, 0.4, -20, 0.7, 130]; ease: "InQuad" }
        Track { target: lock; property: "opacity"; keys: [0, 1, 0.5, 1, 0.7, 0] }
    }
}
