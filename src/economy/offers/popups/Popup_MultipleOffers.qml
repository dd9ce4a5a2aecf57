import QtQuick
import Kit

OfferFrame {
    title: "سه‌گانه‌ی بازار"
    tone: Theme.orange

    OfferScene {
        height: 400
        landscape: "backgrounds/bg_06"
        hero: "offers/gifts"
        slogan: "اولی رو بخر،\nدو تای بعدی\nمهمون ما!"
        tone: Theme.orange
    }
    OfferSlots {}
}
