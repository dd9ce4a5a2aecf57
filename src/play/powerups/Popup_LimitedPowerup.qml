import QtQuick
import Kit

Item {
    anchors.fill: parent

    Dimmer {
        objectName: "announcement"

        Rays { anchors.centerIn: parent; size: 1000 }
        Ribbon { anchors { centerIn: parent; verticalCenterOffset: -480 } text: "کمک رایگان!"; tone: Theme.saffron }
        Title {
            anchors { centerIn: parent; verticalCenterOffset: 330 }
            width: 860
            wrap: true
            tone: Theme.lapis
            text: "تا وقتی زمانش تموم نشده، توی هر مرحله یک بار رایگانه!"
        }
        Button { objectName: "closeButton"; anchors { centerIn: parent; verticalCenterOffset: 580 } text: "ادامه"; pulse: true }
    }
    HStack { objectName: "goldenIcons"; anchors.centerIn: parent }
}
