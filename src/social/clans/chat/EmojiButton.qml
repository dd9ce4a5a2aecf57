import QtQuick
import Kit

Pressable {
    property alias picture: emoji.name

    objectName: "EmojiButton"
    width: 180
    height: 180

    Card { anchors.fill: parent }
    Icon { id: emoji; x: 24; y: 18; size: 132 }
}
