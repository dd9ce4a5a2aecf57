import QtQuick
import Engine
import Kit

Item {
    anchors.fill: parent

    ScrollList {
        objectName: "chatList"
        anchors { fill: parent; bottomMargin: dock.height - 30 }
        padding: 44

        SmallButton {
            id: more
            objectName: "btnLoadMoreMessages"
            visible: false
            width: 460
            text: "پیام‌های قبلی"
            icon: "ui/arrow_up"
            tone: Theme.blue
        }
        InfoRow {
            visible: !more.visible
            width: 900
            tone: Theme.clan
            name: "characters/nelka_face"
            text: "به گروه خوش اومدی! اینجا می‌تونی گپ بزنی، جان بخوای و به بقیه جان بدی."
        }
        Column { objectName: "chatContent"; width: parent.width; spacing: 16 }
    }
    TouchArea {
        id: dock
        anchors.bottom: parent.bottom
        width: parent.width
        height: 360

        Card { anchors { fill: parent; margins: -4; topMargin: 0; bottomMargin: -50 } radius: 56 }
        HStack {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26
            spacing: 14

            IconButton { objectName: "sendButton"; icon: "ui/send"; tone: Theme.green }
            TextField { objectName: "messageInput"; width: 750; placeholder: "پیامت رو بنویس" }
            IconButton { objectName: "emojiButton"; icon: "emojis/smile"; tone: Theme.turquoise }
        }
        HeartRequestButton { objectName: "heartRequest"; x: 31; y: 166 }
        Item {
            x: 590; y: 166; width: 460; height: Theme.touch

            Paragraph {
                visible: !notif.visible
                anchors.centerIn: parent
                size: 30
                color: Theme.softInk
                text: "هر دو ساعت می‌تونی از گروه تا ۵ جان بگیری"
            }
            HStack {
                id: notif
                objectName: "notif"
                visible: false
                anchors.centerIn: parent
                spacing: 12

                Icon { name: "clans/gift_heart"; size: 84; Badge { x: 56; y: -8; size: 34 } }
                RtlLabel { size: Theme.small; color: Theme.bad; text: "یکی جان می‌خواد!" }
            }
        }
    }
}
