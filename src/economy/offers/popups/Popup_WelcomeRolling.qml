import QtQuick
import Kit

OfferFrame {
    title: "فرفره‌ی خوش‌آمد"
    tone: Theme.green
    ribbonTone: Theme.rose

    OfferScene {
        height: 520
        landscape: "backgrounds/bg_11"
        hero: "offers/pinwheel"
        slogan: "یک بار بچرخون، چهار بار ببر!"
        side: Qt.AlignHCenter
        tone: Theme.rose
    }
    OfferSlots { shown: 4; columns: 2 }
}
