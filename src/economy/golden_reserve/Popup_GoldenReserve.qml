import QtQuick
import Engine
import Kit

PopupFrame {
    id: root

    property int amount
    property int lowerLimit
    property int upperLimit: 1
    /// Full, within the limits, or not enough yet.
    property int reserveState: 2

    title: "گاوصندوق طلایی"
    tone: Theme.reserve
    ribbonTone: Theme.lapis

    Showcase {
        height: 520
        tone: Theme.lapis
        name: root.reserveState === 0 ? "shop/safe_open" : "shop/safe"

        Sticker { visible: root.reserveState === 0; x: 20; y: 20; text: "پر شد!" }
        Tag {
            x: (parent.width - width) / 2; y: parent.height - 60; height: 104
            text: root.amount
            textName: "amountText"
            icon: "rewards/coin"
        }
    }
    Item {
        width: 680
        height: 180

        ProgressBar { id: bar; y: 44; width: parent.width; value: root.amount / root.upperLimit; tone: Theme.saffron }
        Repeater {
            model: [0, root.lowerLimit, root.upperLimit]

            Item {
                x: (bar.width - 60) * (1 - modelData / root.upperLimit) + 30

                Box { visible: index === 1; x: -4; y: bar.y + 4; width: 8; height: bar.height - 8; color: Theme.white }
                RtlLabel { x: -width / 2; y: bar.y + bar.height + 6; text: modelData }
            }
        }
    }
    Paragraph {
        objectName: "guideText"
        text: [
            "گاوصندوق پر شده و دیگه جا نداره! بازش کن تا دوباره سکه جمع کنه.",
            "حالا می‌تونی بازش کنی، یا بیشتر ببری تا پرتر بشه!",
            "با هر برد، سکه توی گاوصندوق جمع می‌شه. به " + root.lowerLimit + " که برسه می‌تونی بازش کنی."
        ][root.reserveState]
    }
    Button { objectName: "buyButton"; tone: Theme.saffron; pulse: true }
}
