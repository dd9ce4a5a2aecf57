import QtQuick
import Kit

OfferFrame {
    title: "کشتی گنج"
    tone: Theme.lapis
    ribbonTone: Theme.saffron

    OfferScene {
        height: 540
        landscape: "backgrounds/bg_07"
        hero: "offers/ship"
        slogan: "تا لنگر نکشیده، بارش رو خالی کن!"
        side: Qt.AlignHCenter
    }
    OfferSlots { endless: true; stagger: 50 }
}
