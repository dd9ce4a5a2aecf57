import QtQuick
import Engine
import Kit

/// The game's button: a caption, with an icon before it and a price after it if given. Grey when not interactable.
Pressable {
    id: root

    property alias text: caption.text
    property string icon
    property alias price: priceText.text
    property string priceIcon: "rewards/coin"
    /// The object names by which a screen can bind the caption and the price as labels of their own.
    property alias textName: caption.objectName
    property alias priceName: priceText.objectName
    property Tone tone: Theme.green
    property int size: Math.round(height * 0.41)
    readonly property Tone shownTone: interactable ? tone : Theme.grey

    implicitWidth: 520
    implicitHeight: 156

    Slab { id: slab; anchors.fill: parent; tone: root.shownTone; shadow: Theme.shadow }
    HStack {
        anchors { centerIn: parent; verticalCenterOffset: 2 - slab.lift }
        spacing: root.size * 0.16
        scale: Math.min(1, (root.width - slab.radius) / Math.max(1, width))

        Icon { visible: root.icon !== ""; name: root.icon; size: root.size * 1.3; grey: root.interactable ? 0 : 1 }
        Title { id: caption; visible: text !== ""; size: root.size; tone: root.shownTone }
        Title { id: priceText; visible: text !== ""; size: root.size; tone: root.shownTone }
        Icon {
            visible: root.price !== ""
            name: visible ? root.priceIcon : ""
            size: root.size * 1.25
            grey: root.interactable ? 0 : 1
        }
    }
}
