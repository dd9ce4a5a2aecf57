import QtQuick
import Kit

OfferFrame {
    title: "یکی بخر، دو تا ببر"
    hero: "offers/pomegranates"
    heroSize: 520
    tone: Theme.pomegranate
    ribbonTone: Theme.green

    OfferPair {}
}
