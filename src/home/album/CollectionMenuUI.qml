import QtQuick
import Kit

Item {
    anchors.fill: parent

    Ground { tone: Theme.lapis }
    Item {
        anchors { fill: parent; topMargin: header.height }

        RoomAlbum { objectName: "roomsTab" }
        AdventureUI { objectName: "journeyTab" }
        GemManager { id: gems; objectName: "gemsTab" }
    }
    Header {
        id: header
        height: 370
        tone: Theme.lapis
        text: "آلبوم"

        CurrencyCounter { objectName: "albumCoins"; visible: gems.visible; x: 40; y: 92 - height / 2 }
        TabBar {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            tone: Theme.lapis

            TabButton { objectName: "roomsButton"; text: "اتاق‌ها"; checked: true }
            TabButton { objectName: "journeyButton"; text: "سفر" }
            TabButton { objectName: "gemsButton"; text: "جواهرها" }
        }
    }
}
