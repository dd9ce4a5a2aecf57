import QtQuick
import Kit

Item {
    id: root

    property bool isAnswered: false
    property alias applicantName: applicant.text

    width: parent ? parent.width : 0
    height: 190

    RowCard {
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
        tone: Theme.saffron
        trailing: [
            SmallButton { objectName: "acceptButton"; width: 200; text: "قبول"; interactable: !root.isAnswered },
            SmallButton {
                objectName: "declineButton"
                width: 160
                text: "رد"
                tone: Theme.pomegranate
                interactable: !root.isAnswered
            }
        ]

        Icon { name: "emojis/wave"; size: 120 }
        Column {
            RtlLabel {
                id: applicant
                objectName: "displayName"
                width: 450
                font.weight: Font.Black
                horizontalAlignment: Text.AlignRight
            }
            RtlLabel {
                width: 450
                size: 32
                color: Theme.softInk
                horizontalAlignment: Text.AlignRight
                text: "می‌خواد عضو گروه بشه"
            }
        }
    }
}
