import QtQuick
import Kit

PopupFrame {
    id: root

    property int rate: 0

    title: "نظرت چیه؟"
    hero: "characters/nelka_happy"
    heroSize: 460
    tone: Theme.saffron
    ribbonTone: Theme.pomegranate

    Paragraph { text: "از بازی خوشت اومده؟ با ستاره‌هات خوشحالمون کن!" }
    Well {
        height: 200

        HStack {
            anchors.centerIn: parent
            spacing: 8

            Repeater {
                model: 5

                Pressable {
                    id: star

                    readonly property bool full: index < root.rate

                    objectName: "star"
                    width: 140; height: 140

                    Icon {
                        name: "ui/star"; size: 140
                        grey: star.full ? 0 : 1
                        opacity: star.full ? 1 : 0.6
                        scale: star.full ? 1 : 0.85

                        Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }
                    }
                }
            }
        }
    }
    Button { objectName: "submitButton"; text: "ارسال" }
}
