import QtQuick
import Kit

OfferFrame {
    title: "خوش اومدی!"
    hero: "offers/door"
    heroSize: 480
    tone: Theme.rose

    Paragraph { text: "قدمت روی چشم! اولین هدیه رایگانه." }
    OfferSlots { endless: true }
}
