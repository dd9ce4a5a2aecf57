import QtQuick
import Engine

/// Behind an overlay it stops the touches that miss it; in front of a closing one, all of them.
TouchArea {
    property bool inFront: false

    // Larger than any screen, whatever the overlay's own size and place.
    x: -5000
    y: -5000
    width: 12000
    height: 12000
    z: inFront ? 1e6 : -1e6
    interactable: false
}
