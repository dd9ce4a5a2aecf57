import QtQuick
import Engine
import Kit

Item {
    id: root

    property int weeks: 5

    Card {
        id: sheet

        width: parent.width
        height: parent.height - 190

        Slab {
            width: parent.width
            height: 136
            radius: Theme.radius
            tone: Theme.pomegranate

            Title {
                objectName: "monthText"
                anchors { centerIn: parent; verticalCenterOffset: -4 }
                size: Theme.heading
                tone: Theme.pomegranate
            }
            IconButton {
                objectName: "previousMonthButton"
                anchors { right: parent.right; rightMargin: 20 }
                y: 3; size: 96; icon: "ui/arrow_right"; tone: Theme.saffron
            }
            IconButton { objectName: "nextMonthButton"; x: 20; y: 3; size: 96; icon: "ui/arrow_left"; tone: Theme.saffron }
        }
        HStack {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 146
            spacing: 0

            Repeater {
                model: ["شنبه", "یکشنبه", "دوشنبه", "سه‌شنبه", "چهارشنبه", "پنجشنبه", "جمعه"]

                RtlLabel { width: 138; text: modelData; size: Theme.tiny; color: index === 6 ? Theme.bad : Theme.softInk }
            }
        }
        Item {
            id: grid

            anchors { fill: parent; topMargin: 194; bottomMargin: 28 }

            Repeater {
                model: 6

                // Its days are as tall as the week: a plain row needs not centre each.
                Row {
                    objectName: "weekRow"
                    visible: index < root.weeks
                    anchors.horizontalCenter: grid.horizontalCenter
                    y: index * rowHeight
                    height: rowHeight
                    layoutDirection: Qt.RightToLeft

                    readonly property real rowHeight: grid.height / Math.max(5, root.weeks)
                }
            }
        }
    }
    Item {
        anchors { top: sheet.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; topMargin: 20 }

        Button {
            id: play

            objectName: "PlayButton"
            textName: "playButtonText"
            anchors.centerIn: parent
            width: 620
            tone: adMark.visible || loadingMark.visible ? Theme.saffron : Theme.green
            icon: tone === Theme.green ? "ui/play" : ""

            Icon { id: adMark; objectName: "playImage"; x: play.width - 100; y: 4; size: 136; name: "ui/ad"; rotation: 8 }
            Spinner { id: loadingMark; objectName: "LoadingImage"; x: play.width - 116; y: 28; size: 84 }
        }
        HStack {
            anchors.centerIn: parent

            Icon { visible: completed.visible; name: "daily_puzzle/flower_0"; size: 120 }
            Title { id: completed; objectName: "CompeletetText"; size: 76; lowerColor: Theme.gold }
            Icon { visible: completed.visible; name: "daily_puzzle/flower_0"; size: 120 }
        }
        Title {
            visible: !play.visible && !completed.visible
            anchors.centerIn: parent
            text: "پازل بعدی، روز خودش باز می‌شه"
        }
    }
}
