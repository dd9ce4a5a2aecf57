import QtQuick
import Engine
import Kit

PopupFrame {
    id: root

    property int hearts
    property int maximum: 5
    property bool refilling: true

    title: hearts > 0 ? "جان بیشتر" : "جان‌هات تموم شد!"
    tone: Theme.pomegranate
    ribbonTone: Theme.turquoise

    Showcase {
        height: offer.visible ? 320 : 400
        name: root.hearts > 0 ? "rewards/heart" : "ui/broken_heart"

        Title {
            objectName: "countText"
            visible: root.hearts > 0
            anchors { centerIn: parent; verticalCenterOffset: -8 }
            size: parent.height * 0.34
            tone: Theme.pomegranate
        }
        Item {
            objectName: "miniGameSlot"
            x: 20; y: parent.height - height - 20
            width: childrenRect.width; height: childrenRect.height
        }
    }
    HStack {
        spacing: 10

        Repeater {
            model: root.maximum
            Icon { name: "rewards/heart"; size: 80; grey: index >= root.hearts; opacity: grey ? 0.35 : 1 }
        }
    }
    HStack {
        RtlLabel { visible: root.refilling; text: "تا جان بعدی" }
        CountdownPill { objectName: "timerText"; width: 280; height: 76 }
    }
    Button {
        objectName: "refillButton"
        width: 680
        text: "پر کردن"
        icon: "rewards/heart"
        priceName: "refillPriceText"
    }
    Button {
        objectName: "freeLivesButton"
        width: 680
        height: 132
        text: "جان رایگان از گروه"
        icon: "ui/people"
        tone: Theme.blue

        Badge { objectName: "freeLivesBadge"; x: parent.width - width * 0.7; y: -height * 0.3 }
    }
    Card {
        id: offer
        objectName: "offerSection"
        width: root.contentWidth
        height: 410
        tone: Theme.saffron

        VStack {
            anchors { centerIn: parent; verticalCenterOffset: -4 }

            RewardRows { objectName: "rewardRows"; height: 170; cellSize: 160; spacing: 20 }
            Button { objectName: "buyButton"; height: 132; tone: Theme.saffron; pulse: true }
        }
    }
}
