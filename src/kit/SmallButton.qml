import QtQuick
import Kit

/// A Button for rows, cards and second choices.
Button {
    implicitWidth: 300
    implicitHeight: Theme.touch
}
