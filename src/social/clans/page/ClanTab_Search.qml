import QtQuick
import Kit

Item {
    id: root

    property bool showsResults: false

    anchors.fill: parent

    HStack {
        id: bar
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        spacing: 16

        TextField { objectName: "searchInput"; width: root.showsResults ? 728 : 864; placeholder: "اسم گروه رو بنویس" }
        IconButton { objectName: "searchButton"; icon: "ui/search"; tone: Theme.green; round: false }
        IconButton {
            objectName: "clearButton"
            visible: root.showsResults
            icon: "ui/close"
            tone: Theme.pomegranate
            round: false
        }
    }
    ClanList {
        objectName: "groupListContainer"
        visible: root.showsResults
        anchors.topMargin: bar.y + bar.height + 12
        listName: "parentInSearch"
    }
    VStack {
        visible: !root.showsResults
        anchors.centerIn: parent
        spacing: 50

        ClanParade { Icon { x: 470; y: 210; name: "clans/search"; size: 240 } }
        Title {
            objectName: "ShowText"
            width: 800
            wrap: true
            tone: Theme.clan
            text: "دنبال گروه دوستات می‌گردی؟\nاسمش رو بنویس تا پیداش کنیم."
        }
        Button { objectName: "showButton"; width: 600; text: "نمایش گروه‌ها"; tone: Theme.blue }
    }
}
