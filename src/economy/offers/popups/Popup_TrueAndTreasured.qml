import QtQuick
import Kit

OfferFrame {
    title: "گنج پنهان"
    tone: Theme.saffron
    ribbonTone: Theme.purple

    OfferScene {
        height: 540
        landscape: "backgrounds/bg_03"
        hero: "offers/treasure"
        slogan: "از دل کویر، برای تو!"
        side: Qt.AlignHCenter
        tone: Theme.purple
    }
    Well {
        width: parent.width
        height: 450

        // The chest has a row to itself.
        RewardRows { objectName: "rewardRows"; anchors { fill: parent; margins: Theme.gap } chestAlone: true }
    }
    OffersLeft {}
    OfferButton {}
}
