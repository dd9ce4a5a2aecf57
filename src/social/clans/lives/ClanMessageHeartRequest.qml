import QtQuick
import Engine
import Kit

ChatBubble {
    id: root

    property int coins

    tone: Theme.rose
    bodyWidth: maxBodyWidth

    Item {
        width: parent.width
        height: 144

        RtlLabel {
            anchors.right: parent.right
            size: 36
            text: root.isPlayerMessage ? "از گروه جان خواستی" : "جان لازم دارم!"
        }
        ProgressBar {
            objectName: "progresBar"
            anchors { right: parent.right; rightMargin: 36 }
            y: 70
            width: root.isPlayerMessage ? 640 : 370
            height: 58
            textName: "progresNumber"
            icon: "rewards/heart"
            tone: Theme.pomegranate
        }
        SmallButton {
            id: give
            objectName: "addHeart"
            y: 14
            width: 250
            text: "کمک"
            price: Persian.fix("" + root.coins)
        }
        Tag {
            visible: !give.visible && !root.isPlayerMessage
            x: 10
            y: 64
            text: "کمک کردی"
            icon: "ui/check"
            tone: Theme.turquoise
        }
        Icon {
            id: coin
            objectName: "coin"
            x: 75; y: 20
            name: "rewards/coin"
            opacity: 0

            Clip {
                name: "Rise"

                Track { target: coin; property: "y"; keys: [0, 20, 0.8, -95]; ease: "OutQuad" }
                Track { target: coin; property: "scale"; keys: [0, 1, 0.8, 1.5]; ease: "OutQuad" }
                Track { target: coin; property: "opacity"; keys: [0, 1, 1.5, 0]; ease: "Linear" }
            }
        }
    }
}
