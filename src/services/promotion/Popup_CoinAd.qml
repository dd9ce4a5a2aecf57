import QtQuick
import Kit

PopupFrame {
    id: root

    property bool watched: false

    title: "سکه‌ی رایگان"
    tone: Theme.green

    Showcase {
        height: 480
        tone: root.tone
        name: root.watched ? "rewards/coins_4" : "promotion/television"

        PromotionReward { x: parent.width - width - 30; y: parent.height - height - 30; size: 170 }
        Busy { objectName: "loadingImage"; visible: false; anchors.margins: 14 }
    }
    Paragraph {
        objectName: "mainText"
        text: root.watched ? "مرسی که تماشا کردی!\nسکه‌هات آماده‌ست." : "یه ویدیوی کوتاه تماشا کن\nو سکه جایزه بگیر!"
    }
    Button {
        objectName: "mainButton"
        text: root.watched ? "دریافت" : "تماشا"
        icon: root.watched ? "" : "ui/ad"
        tone: root.watched ? Theme.green : Theme.saffron
        pulse: true
    }
}
