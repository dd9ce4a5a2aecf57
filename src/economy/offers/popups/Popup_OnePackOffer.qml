import QtQuick
import Kit

OfferFrame {
    id: root

    property int background

    title: "سبد پربرکت"
    tone: Theme.green

    OfferScene {
        height: 420
        landscape: ["backgrounds/bg_04", "backgrounds/bg_01", "backgrounds/bg_11"][root.background] ?? ""
        hero: "offers/basket"
        slogan: "از همه‌چی،\nتوی یک سبد!"
        side: Qt.AlignLeft
        tone: Theme.green
    }
    OfferSlots { shown: 1; slotHeight: 620 }
    OffersLeft {}
}
