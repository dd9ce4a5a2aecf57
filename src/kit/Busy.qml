import QtQuick
import Kit

/// Covers its parent, and takes its touches, while an answer is awaited.
Dimmer {
    color: Theme.shade

    Spinner { anchors.centerIn: parent; size: 180 }
}
