import QtQuick
import Kit

PopupFrame {
    title: "بازی جدید"
    tone: Theme.lapis

    Showcase {
        height: 480
        tone: Theme.purple
        name: "promotion/torvik"

        PromotionReward { x: parent.width - width - 30; y: parent.height - height - 30; size: 170 }
    }
    Paragraph { objectName: "infoText"; size: 36 }
    Button { objectName: "mainButton"; textName: "buttonText"; pulse: true }
}
