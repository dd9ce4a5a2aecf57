import QtQuick
import Engine
import Kit

/// An ornamental rule between two sections.
Picture {
    name: "ui/divider"
    width: 512
    height: width / 8
    tint: Theme.cream.dark
}
