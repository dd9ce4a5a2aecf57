import QtQuick
import Kit

/// A balance beside its picture. With `plus` it invites a tap.
Pressable {
    id: root

    property alias text: amount.text
    property alias textName: amount.objectName
    property alias color: amount.color
    property alias icon: icon.name
    /// The object name of the picture, for rewards to fly to.
    property alias iconName: icon.objectName
    /// A number on the picture itself, such as the count of hearts.
    property alias count: count.text
    property alias countName: count.objectName
    property bool plus: false

    implicitWidth: 290

    Card { anchors { fill: parent; topMargin: 22; bottomMargin: 16; rightMargin: 30 } radius: height / 2 }
    RtlLabel {
        id: amount
        anchors {
            left: parent.left
            right: icon.left
            leftMargin: root.plus ? 76 : 22
            rightMargin: 6
            verticalCenter: parent.verticalCenter
        }
        font.weight: Font.Black
    }
    Icon {
        id: icon
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        name: "rewards/coin"
        size: 100

        Title { id: count; anchors { centerIn: parent; verticalCenterOffset: -2 } size: 48; tone: Theme.pomegranate }
    }
    Slab {
        visible: root.plus
        x: 4; y: 28; width: 66; height: 66; radius: 33

        Icon { anchors { centerIn: parent; verticalCenterOffset: -2 } name: "ui/plus"; size: 42 }
    }
}
