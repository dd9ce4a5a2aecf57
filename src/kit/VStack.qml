import QtQuick
import Engine
import Kit

/// A column that centres its children.
Column {
    spacing: Theme.gap

    Centring { line: "horizontalCenter" }
}
