import QtQuick
import Engine
import Kit

PopupFrame {
    id: root

    /// Kite, Spring or ExtraSlot.
    property string booster: "Kite"
    readonly property var texts: ({
        Kite: ["بادبادک", "بادبادک روی صفحه می‌شینه و با یه ضربه سه تا کاشی هم‌شکل رو با خودش می‌بره!"],
        Spring: ["فنر", "فنر روی صفحه می‌شینه و با یه ضربه سه تا کاشی رو از سر راهت کنار می‌ندازه!"],
        ExtraSlot: ["جای اضافه", "یه جای اضافه برای کاشی‌هات؛ مرحله رو با هشت تا جا شروع کن!"]
    })
    /// How far the booster has done its work on the three tiles, from 0 to 1.
    property real work: 0

    title: texts[booster][0]
    tone: Theme.blue
    groundName: "darkBackgroundButton"
    decorations: CoinBalance { anchors.horizontalCenter: parent.horizontalCenter; y: -230 }

    Showcase {
        height: 500
        tone: Theme.lapis

        Hero { x: 250; y: 30; size: 280; pictureName: "boosterPicture" }
        Title { objectName: "boosterNumber"; x: 520; y: 210; size: 76; tone: Theme.lapis }
        HStack {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 330
            spacing: 6

            Repeater {
                model: root.booster === "ExtraSlot" ? 5 : 3

                TileView {
                    readonly property bool extra: root.booster === "ExtraSlot"

                    width: 116
                    height: 116
                    face: root.booster === "Kite" ? "tiles/pomegranate"
                                                  : "tiles/" + ["pear", "gem", "grape", "moon", "peach"][index]
                    scale: root.booster === "Kite" ? 1 - root.work : extra && index === 0 ? root.work : 1
                    transform: Translate {
                        x: root.booster === "Spring" ? (1 - index) * 130 * root.work : 0
                        y: root.booster === "Spring" ? -120 * root.work * (1 - root.work) : 0
                    }
                }
            }
        }
    }
    Paragraph { text: root.texts[root.booster][1] }
    Button { objectName: "buyButton"; text: "خرید"; priceName: "price"; pulse: true }

    Clip {
        loops: true
        autoplay: true
        Track { target: root; property: "work"; keys: [0, 0, 1.3, 0, 1.7, 1, 2.4, 1, 2.7, 0] }
    }
}
