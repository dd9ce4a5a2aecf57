import QtQuick
import Engine
import Kit

/// A square picture.
Picture {
    property real size: 96

    width: size
    height: size
}
