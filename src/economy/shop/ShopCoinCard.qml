import QtQuick
import Kit

Card {
    id: root

    property alias label: ribbon.label
    property alias iconId: heap.iconId

    width: 320
    height: 450

    ShopCoinHeap { id: heap; x: 50; y: 34; size: 220 }
    Title {
        objectName: "coinText"
        x: 20; y: 262 - height / 2; width: root.width - 2 * x
        size: 60
        tone: Theme.saffron
    }
    Button { objectName: "buyButton"; x: 16; y: 302; width: root.width - 2 * x; height: 120; size: 42 }
    ShopLabel { id: ribbon; x: (root.width - width) / 2; y: -20; height: 58 }
    // The discount, made only for a card that has one.
    Loader {
        objectName: "coinEvaluate"
        visible: false
        active: false
        x: (root.width - width) / 2; y: ribbon.visible ? 36 : -20
        sourceComponent: Tag { objectName: "coinEvaluateText"; height: 62; tone: Theme.pomegranate }
    }
}
