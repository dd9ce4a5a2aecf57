import QtQuick
import Kit

OfferFrame {
    title: "قیمت با تو!"
    hero: "offers/scales"
    heroSize: 500
    tone: Theme.rose
    ribbonTone: Theme.turquoise

    RewardWell { width: parent.width; cellSize: 170 }
    Paragraph { text: "بسته همینه؛ هر چقدر دوست داری بپرداز." }
    OfferPrices {}
}
