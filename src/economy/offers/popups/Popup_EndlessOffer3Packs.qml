import QtQuick
import Kit

OfferFrame {
    title: "بالن جایزه"
    tone: Theme.blue
    ribbonTone: Theme.pomegranate

    OfferScene {
        height: 460
        landscape: "backgrounds/bg_02"
        hero: "offers/balloon"
        slogan: "هر چی بالاتر،\nجایزه بزرگ‌تر!"
        side: Qt.AlignLeft
        tone: Theme.blue
    }
    OfferSlots { endless: true }
}
