import QtQuick
import Kit

OfferFrame {
    id: root

    title: "مروارید خلیج"
    tone: Theme.turquoise
    ribbonTone: Theme.lapis

    Item {
        width: root.contentWidth
        height: 640

        Showcase {
            x: 400; width: parent.width - x; height: parent.height
            tone: Theme.blue

            Item {
                anchors { fill: parent; margins: 15 }
                clip: true

                Hero { anchors.centerIn: parent; size: 390; name: "offers/pearl" }
            }
        }
        RewardRows { objectName: "rewardRows"; width: 380; height: parent.height; perRow: 2; bare: false; spacing: 18 }
    }
    Paragraph { text: "قیمت این مروارید رو خودت بگو!" }
    OfferPrices {}
}
