import QtQuick
import Engine
import Kit

Pressable {
    id: root

    property bool online: false

    ClanIcon { id: icon; objectName: "iconGroup"; x: root.width - width - 30; y: 18; size: 176 }
    RtlLabel {
        id: name
        objectName: "groupName"
        anchors { right: icon.left; rightMargin: 20 }
        y: 26
        width: 640
        size: 62
        color: Theme.white
        font.weight: Font.Black
        horizontalAlignment: Text.AlignRight
    }
    HStack {
        anchors.right: name.right
        y: 124
        spacing: 14

        Box { width: 28; height: 28; radius: 14; color: root.online ? Theme.green.light : Theme.grey.main }
        RtlLabel { objectName: "onlineUsersText"; size: Theme.small; color: Theme.clan.pale }
    }
    Slab {
        x: 40; y: 50; width: 112; height: 112; radius: 36
        tone: Theme.saffron

        Icon { anchors { centerIn: parent; verticalCenterOffset: -4 } name: "ui/people"; size: 70 }
    }
}
