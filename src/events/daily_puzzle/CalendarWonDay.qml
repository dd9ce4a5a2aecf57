import QtQuick
import Engine
import Kit

/// A won day blooms.
CalendarShutDay {
    id: root

    Card { anchors.fill: parent; radius: 28; tone: Theme.green }
    CalendarDayNumber { x: parent.width - width - 16; y: 2; day: root.day; size: Theme.small; color: Theme.good }
    Icon {
        objectName: "winDayImage"
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 4; bottomMargin: 8 }
        name: "daily_puzzle/flower_" + root.day % 4
        size: Math.min(96, parent.height * 0.72)
    }
}
