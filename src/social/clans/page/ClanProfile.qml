import QtQuick
import Engine
import Kit

Pressable {
    id: root

    property bool isOpen: true

    width: 1000
    height: 200

    RowCard {
        anchors.fill: parent
        trailing: VStack {
            spacing: 6

            Tag { objectName: "Capacity"; width: 200; height: 76; icon: "ui/people"; tone: Theme.clan }
            RtlLabel { objectName: "City"; width: 200; size: 30; color: Theme.softInk }
        }

        ClanIcon {
            objectName: "GroupAvatar"
            size: 156

            Icon { visible: !root.isOpen; x: -4; y: 96; name: "ui/lock"; size: 60 }
        }
        Column {
            RtlLabel {
                objectName: "GroupName"
                width: 560
                size: 48
                font.weight: Font.Black
                horizontalAlignment: Text.AlignRight
            }
            Text {
                objectName: "Desc"
                visible: text !== ""
                width: 560
                color: Theme.softInk
                font { family: Theme.font; pixelSize: 30; weight: Font.DemiBold }
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                lineHeight: 0.85
                elide: Text.ElideRight
            }
        }
    }
}
