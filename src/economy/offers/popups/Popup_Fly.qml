import QtQuick
import Kit

OfferFrame {
    id: root

    title: "قالیچه‌ی پرنده"
    tone: Theme.lapis
    ribbonTone: Theme.turquoise

    OfferScene {
        height: 660
        landscape: "backgrounds/bg_05"
        hero: "offers/carpet"
        slogan: "سوار شو و از مرحله‌ها بپر!"
        side: Qt.AlignHCenter

        Sticker { x: -24; y: -20; size: 220; text: "فقط\n۱ بار" }
    }
    RewardRows { objectName: "rewardRows"; width: root.contentWidth; bare: false; tone: Theme.blue; spacing: 22 }
    OffersLeft { visible: false }
    OfferButton {}
}
