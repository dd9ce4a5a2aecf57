import QtQuick
import Kit

OfferFrame {
    title: "سماور جوشان"
    tone: Theme.turquoise

    OfferScene {
        landscape: "backgrounds/bg_09"
        hero: "offers/samovar"
        slogan: "هر استکان،\nیک جایزه!"
        tone: Theme.turquoise
    }
    OfferSlots { shown: 6; columns: 2; slotHeight: 310; endless: true }
}
