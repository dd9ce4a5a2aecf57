import QtQuick
import Kit

PanelFrame {
    id: root

    /// What a screen taller than 9:16 has to spare.
    readonly property real spare: Math.max(0, height - 1920)

    title: "پازل روزانه"
    tone: Theme.dailyPuzzle
    banner: "banners/daily_puzzle"
    bannerName: "banner"
    headerHeight: 390 + spare * 0.4
    decorations: InfoButton { objectName: "infoButton"; x: 28; y: 30 }

    CalendarManager {
        objectName: "calendar"
        anchors { fill: parent; margins: 32; topMargin: chestBar.y + chestBar.height + 20; bottomMargin: 20 + root.spare * 0.15 }
    }
    MonthChestBar { id: chestBar; objectName: "chestBar"; x: 32; y: 22 + root.spare * 0.04; width: parent.width - 2 * x }
}
