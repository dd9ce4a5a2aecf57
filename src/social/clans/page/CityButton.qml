import QtQuick
import Kit

Pressable {
    property alias text: name.text

    objectName: "CityButton"
    width: 240

    Card { anchors.fill: parent }
    RtlLabel { id: name; anchors { centerIn: parent; verticalCenterOffset: -4 } width: 210 }
}
