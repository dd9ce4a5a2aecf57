import QtQuick
import Engine
import Kit

/// Holds the icons of one flight, and the sparkles of their landings.
Item {
    anchors.fill: parent

    Particles {
        objectName: "sparkles"
        z: 1
        pictures: ["ui/sparkle"]
        colors: [Theme.white, Theme.gold]
        burst: 6
        life: 0.45
        size: 52
        speed: 320
        gravity: 0
    }
}
