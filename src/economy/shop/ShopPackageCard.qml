import QtQuick
import Engine
import Kit

Slab {
    id: root

    property alias label: ribbon.label
    property alias iconId: heap.iconId

    width: 1008
    height: 410
    radius: 46
    tone: [Theme.turquoise, Theme.purple, Theme.blue, Theme.rose, Theme.orange][label] ?? Theme.turquoise

    Card { x: 14; y: 14; width: root.width - 28; height: 250 }
    ShopCoinHeap { id: heap; x: root.width - 300; y: 4; size: 220 }
    Title {
        objectName: "coinText"
        anchors.horizontalCenter: heap.horizontalCenter
        y: 214 - height / 2
        size: 64
        tone: Theme.saffron
    }
    // The struck-out amount of a sale, made only for a card in one.
    Loader {
        objectName: "coinOff"
        visible: false
        active: false
        x: heap.x - 90; y: 26
        sourceComponent: Tag {
            objectName: "coinOffText"
            height: 80
            rotation: -12
            tone: Theme.grey

            Box { x: 14; y: 34; width: parent.width - 28; height: 4; rotation: -10; color: Theme.bad }
        }
    }
    RewardRows { objectName: "packageRewards"; x: 44; y: 44; width: 590; height: 190; cellSize: 150; spacing: 20 }
    RtlTitle {
        objectName: "nameText"
        x: root.width - width - 40; y: 326 - height / 2; width: Math.min(implicitWidth, 520)
        tone: root.tone
    }
    Button { objectName: "buyButton"; x: 24; y: 264; width: 400; height: 120; size: 48 }
    ShopLabel { id: ribbon; x: -8; y: -22; rotation: -5 }
}
