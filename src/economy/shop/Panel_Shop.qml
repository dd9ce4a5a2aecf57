import QtQuick
import Engine
import Kit

PanelFrame {
    id: root

    title: "فروشگاه"
    tone: Theme.shop
    headerHeight: 190
    decorations: [
        Picture { y: 140; width: root.width; height: 130; name: "shop/awning"; fit: Picture.Stretch },
        CurrencyCounter { objectName: "coinCounter"; x: 24; y: 26 }
    ]

    ScrollList {
        objectName: "content"
        anchors.fill: parent
        spacing: 44
        padding: 120

        CountdownPill { objectName: "saleTimer"; width: 700; height: 84 }
        Item { objectName: "tavoPassSlot"; visible: false; width: 1008 }
        VStack { objectName: "packageContainer"; spacing: 44 }
        Grid { objectName: "firstCoinRow"; columns: 3; spacing: 24; layoutDirection: Qt.RightToLeft }
        Grid { objectName: "secondCoinRow"; columns: 3; spacing: 24; layoutDirection: Qt.RightToLeft }
        Button { objectName: "showMoreButton"; visible: false; text: "گزینه‌های بیشتر"; icon: "ui/arrow_down"; tone: Theme.blue }
    }
    // Shown only where the game cannot sell.
    Loader {
        objectName: "comingSoonPanel"
        visible: false
        active: visible
        anchors.centerIn: parent
        sourceComponent: Notice { picture: "ui/shop"; text: "فروشگاه به‌زودی باز می‌شه!"; tone: Theme.shop }
    }
    Busy { objectName: "loading" }
}
