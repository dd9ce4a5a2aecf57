import QtQuick
import Kit

/// Its name comes shaped.
Pressable {
    property alias text: name.text

    objectName: "CityButton"
    width: 240

    Card { anchors.fill: parent }
    Label { id: name; anchors { centerIn: parent; verticalCenterOffset: -4 } width: 210 }
}
