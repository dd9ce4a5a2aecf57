import QtQuick
import Engine
import Kit

Item {
    property alias text: message.text

    width: parent ? parent.width : 0
    height: 70

    Box {
        anchors.centerIn: parent
        width: message.width + 70
        height: 64
        radius: 32
        color: Qt.alpha(Theme.clan.deep, 0.75)
    }
    RtlLabel {
        id: message
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 920)
        size: 30
        color: Theme.clan.pale
    }
}
