import QtQuick
import Engine
import Kit

Item {
    id: root
    /// "locked", "switchedOff", "loading", "offline" or "board"; empty while another page is shown.
    property string view
    property int currentTab: 0
    property int recordCount: 0
    readonly property bool isClosed: view === "locked" || view === "switchedOff"
    readonly property bool isLong: recordCount > 9

    anchors.fill: parent

    // Plain behind the list, where it is drawn again in every frame of a scroll.
    Rectangle { anchors { fill: parent; topMargin: stage.height } color: Theme.leaderboard.dark }
    // Around the column the page's blue runs on as a wall of tiles, whichever board it shows.
    Backdrop { anchors.fill: parent; besideOnly: true; beside: Component { TileWall { tone: Theme.leaderboard } } }
    Ground { visible: root.view !== "board"; anchors.topMargin: stage.height; tone: Theme.leaderboard }
    Item {
        id: body
        anchors { fill: parent; topMargin: stage.height + 44 }

        Item {
            objectName: "leaderBoardPanel"
            visible: root.view === "board"
            anchors.fill: parent

            ScrollList {
                id: list
                objectName: "scrollRect"
                anchors { fill: parent; bottomMargin: footer.height }
                padding: 16
                status: root.recordCount > 0 ? "ready" : "empty"
                emptyText: "جای تو اینجا خالیه!\nمرحله ببر و امتیاز بگیر."

                Item {
                    id: rows
                    objectName: "slotParent"
                    property int count: 0
                    readonly property real pitch: 146

                    width: 1000
                    height: count * pitch
                }
            }
            Rectangle {
                id: footer
                anchors.bottom: parent.bottom
                width: parent.width
                height: 190
                color: Theme.leaderboard.deep

                Rectangle { width: parent.width; height: 5; color: Theme.gold }
                PlayerSlot { objectName: "playerItselfSlot"; anchors.horizontalCenter: parent.horizontalCenter; y: 16 }
            }
            IconButton {
                objectName: "topButtom"
                visible: root.isLong && !list.atYBeginning
                x: 480; size: 84
                icon: "ui/arrow_up"
                tone: Theme.saffron
            }
            IconButton {
                objectName: "bottomButtom"
                visible: root.isLong && !list.atYEnd
                x: 480; y: list.height - 110; size: 84
                icon: "ui/arrow_down"
                tone: Theme.saffron
            }
        }
        Spinner { objectName: "loadingImage"; visible: root.view === "loading"; anchors.centerIn: parent }
        OfflineNotice {
            objectName: "popup_NoInternet"
            visible: root.view === "offline"
            anchors.centerIn: parent
            tone: Theme.leaderboard
        }
        VStack {
            visible: root.isClosed
            anchors.centerIn: parent
            width: 940

            InfoRow {
                width: parent.width
                height: 210
                floor: Theme.paper
                name: root.view === "locked" ? "ui/lock" : "ui/hourglass"
                textName: "leaderboardStateText"
                text: root.view === "locked" ? "به مرحله 26 برس تا رده‌بندی برات باز بشه!"
                                             : "رقابت قبلی تموم شده.\nمنتظر رقابت بعدی باش."
            }
            InfoRow {
                width: parent.width
                tone: Theme.leaderboard
                name: "rewards/golden_tile"
                text: "کاشی طلایی جمع کن و از بقیه جلو بزن"
            }
            InfoRow {
                width: parent.width
                tone: Theme.leaderboard
                name: "rewards/chest_purple"
                text: "سه نفر اول هر هفته و هر ماه جایزه می‌گیرن"
            }
        }
    }
    Item {
        id: stage
        width: parent.width
        height: 800 + Math.max(0, root.height - 1720) * 0.15

        Picture { anchors.fill: parent; name: "leaderboard/sky"; fit: Picture.Crop }
        Title { anchors.horizontalCenter: parent.horizontalCenter; y: 14; size: 76; text: "رده‌بندی"; tone: Theme.leaderboard; lowerColor: Theme.gold }
        InfoButton { objectName: "infoButton"; x: parent.width - 150; y: 10 }
        CountdownPill { objectName: "remainingTimeText"; visible: text !== ""; x: 30; y: 38; width: 320; tone: Theme.leaderboard }
        TabBar {
            visible: !root.isClosed
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            width: 1000
            tone: Theme.leaderboard

            TabButton { objectName: "weeklyTabButton"; text: "هفتگی"; checked: root.currentTab === 0 }
            TabButton { objectName: "monthlyTabButton"; text: "ماهانه"; checked: root.currentTab === 1 }
            TabButton { objectName: "globalTabButton"; text: "کلی"; checked: root.currentTab === 2 }
        }
        Picture { y: stage.height - 4; width: parent.width; height: 52; name: "ui/frieze"; fit: Picture.Stretch }
        Item {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 1080
            height: 250

            Picture { anchors.fill: parent; name: "leaderboard/podium" }
            Item {
                visible: root.view !== "board"

                Icon { x: 400; y: -272; size: 280; name: "rewards/trophy" }
                Icon { x: 790; y: -130; size: 180; name: "rewards/chest_red" }
                Icon { x: 110; y: -112; size: 180; name: "rewards/chest_blue" }
            }
            Item {
                visible: root.view === "board"

                LeaderBoardTop3 { place: 1; x: 540; y: 0; z: 1 }
                LeaderBoardTop3 { place: 2; x: 880; y: 36 }
                LeaderBoardTop3 { place: 3; x: 200; y: 54 }
            }
        }
    }
}
