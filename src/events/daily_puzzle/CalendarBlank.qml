import QtQuick

/// A day of the next or the last month: it only keeps its place in the week.
Item {
    width: 138
    height: parent ? parent.height : 0
}
