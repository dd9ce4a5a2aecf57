import QtQuick
import Engine
import Kit

Item {
    id: root

    property string roomName

    anchors.fill: parent

    Dimmer {
        objectName: "roomRewardPanel"
        visible: false

        VStack {
            id: prize
            anchors.centerIn: parent
            spacing: 50

            Clip { autoplay: true; Track { target: prize; property: "scale"; keys: [0, 0.3, 0.4, 1]; ease: "OutBack" } }

            Ribbon { width: 960; text: "اتاق کامل شد!" }
            Title { size: Theme.heading; text: root.roomName; lowerColor: Theme.gold; outline: Theme.ink }
            Item { width: 1; height: 10 }
            Hero { name: "rewards/chest_red_open"; size: 460 }
            HStack {
                spacing: 12

                Icon { name: "rewards/coin"; size: 140 }
                Title { objectName: "rewardText"; size: 120; lowerColor: Theme.gold; outline: Theme.ink }
            }
            Title { text: "بزن تا ببینی چی ساختی!"; outline: Theme.ink }
        }
        Particles {
            objectName: "rewardParticle"
            anchors.centerIn: parent
            pictures: ["rewards/coin"]
            burst: 16; life: 1.5; size: 110; endScale: 0.8
            speed: 1500; spread: 80; gravity: 2200
        }
    }
    TouchArea {
        objectName: "tabToContinuePanel"
        visible: false
        anchors.fill: parent

        RoomTitle { text: root.roomName }
        Tag {
            id: hint
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
            height: 100
            tone: Theme.lapis
            text: "برای ادامه بزن"

            Clip {
                autoplay: true
                loops: true
                Track { target: hint; property: "scale"; keys: [0, 1, 0.7, 1.06, 1.4, 1] }
            }
        }
    }
}
