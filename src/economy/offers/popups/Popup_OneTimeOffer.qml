import QtQuick
import Kit

OfferFrame {
    title: "چراغ جادو"
    hero: "offers/lamp"
    heroSize: 420
    tone: Theme.purple

    RtlTitle { text: "یک خرید، شش آرزو!"; tone: Theme.purple; lowerColor: Theme.sunlight }
    OfferSlots { shown: 6; columns: 2; slotHeight: 310 }
}
