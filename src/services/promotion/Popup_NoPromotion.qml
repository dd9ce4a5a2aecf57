import QtQuick
import Kit

PopupFrame {
    title: "کمی صبر کن"
    hero: "ui/hourglass"
    tone: Theme.blue

    Paragraph { text: "جایزه‌ی این نوبت رو گرفتی.\nسکه‌های بعدی تو راهن!" }
    Well {
        HStack {
            anchors.centerIn: parent
            spacing: Theme.margin

            PromotionReward { locked: true }
            CountdownPill { textName: "timer"; width: 440; height: 96 }
        }
    }
}
