import QtQuick
import Kit

OfferFrame {
    title: "پیشکش شاهانه"
    tone: Theme.purple
    ribbonTone: Theme.saffron

    OfferScene {
        height: 540
        landscape: "backgrounds/bg_08"
        hero: "offers/crown"
        slogan: "یک خزانه بخر، دومی پیشکش!"
        side: Qt.AlignHCenter
        tone: Theme.purple
    }
    OfferPair {}
}
