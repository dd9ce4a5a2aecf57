import QtQuick
import Kit

Pressable {
    property alias picture: icon.picture
    property alias color: icon.color

    objectName: "GroupIconButton"
    width: 240
    height: 240

    Well { anchors.fill: parent }
    ClanIcon { id: icon; x: 20; y: 22; size: 200 }
}
