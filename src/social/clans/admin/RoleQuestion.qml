import QtQuick
import Kit

PopupFrame {
    id: root

    property alias question: question.text
    property alias answer: confirm.text
    property alias mark: mark.name

    ribbonTone: Theme.lapis

    Showcase {
        height: 380
        tone: root.tone

        Icon { anchors.centerIn: avatar; name: "ui/glow"; size: 290; tint: Theme.sunlight }
        Avatar {
            id: avatar
            objectName: "avatar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            size: 220

            Slab {
                x: -34; y: 130; width: 96; height: 96; radius: 48
                tone: root.tone

                Icon { id: mark; anchors { centerIn: parent; verticalCenterOffset: -3 } size: 58 }
            }
        }
        RtlLabel {
            objectName: "confirmationText"
            x: 40
            y: 276
            width: parent.width - 80
            size: Theme.large
            color: Theme.white
        }
    }
    Paragraph { id: question }
    HStack {
        Button { id: confirm; objectName: "confirmButton"; width: 370; height: 140; tone: root.tone }
        Button { objectName: "cancelButton"; width: 370; height: 140; text: "بی‌خیال"; tone: Theme.blue }
    }
}
