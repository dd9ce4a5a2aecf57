import QtQuick
import Kit

/// The two tall slots of a buy-one-get-two, with a plus between them.
Item {
    id: root

    width: parent.width
    height: 630

    OfferSlots { y: 20; shown: 2; columns: 2; slotHeight: root.height - y }
    Tag { x: root.width * 0.76 - width / 2; y: -10; text: "این رو بخر"; tone: Theme.orange }
    Tag { x: root.width * 0.24 - width / 2; y: -10; text: "این هم هدیه"; tone: Theme.green }
    Slab {
        x: (root.width - width) / 2; y: 210
        width: 92; height: 96; radius: 46
        tone: Theme.pomegranate

        Icon { anchors { centerIn: parent; verticalCenterOffset: -4 } name: "ui/plus"; size: 58 }
    }
}
