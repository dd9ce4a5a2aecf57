import QtQuick
import Kit

/// The standings of the running fish race, in a start popup.
Pressable {
    visible: false
    width: 780
    height: 290

    Well { anchors { fill: parent; topMargin: 24 } tone: Theme.fishRace }
    HStack { objectName: "koiFishParticipents"; anchors.horizontalCenter: parent.horizontalCenter; y: 72; spacing: 8 }
    Tag { anchors.horizontalCenter: parent.horizontalCenter; height: 62; tone: Theme.fishRace; icon: "fish_race/goldfish"; text: "رقابت ماهی قرمز" }
}
