import QtQuick
import Engine
import Kit

/// A row that reads from the right and centres its children on one line.
Row {
    layoutDirection: Qt.RightToLeft
    spacing: Theme.gap

    Centring { line: "verticalCenter" }
}
