import QtQuick
import Kit

OfferFrame {
    title: "یک دیزی مهمون تو"
    hero: "offers/dizi"
    heroSize: 520
    tone: Theme.orange
    ribbonTone: Theme.green

    Paragraph { text: "اگه نلکا رو دوست داری، سازنده‌هاش رو یک دیزی مهمون کن!" }
    RewardWell { width: parent.width }
    Tag { height: 84; text: "نشان حامی برای پروفایلت"; icon: "offers/dizi"; tone: Theme.turquoise }
    OffersLeft {}
    OfferButton {}
}
