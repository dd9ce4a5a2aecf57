import QtQuick
import Engine
import Kit

Item {
    id: root
    anchors.fill: parent

    TouchArea { anchors.fill: parent }
    Ground { tone: Theme.tournament }

    Item {
        anchors { fill: parent; topMargin: banners.height; bottomMargin: footer.height }

        Item {
            objectName: "tournomentPanel"
            anchors.fill: parent

            TournamentQuestList {
                objectName: "questList"
                anchors { fill: parent; topMargin: questHeading.y + questHeading.height + 10; bottomMargin: 6 }
            }
            Item {
                id: questHeading
                x: Theme.margin; y: keyBar.y + keyBar.height + 12
                width: parent.width - 2 * x
                height: 68

                Title {
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    text: "ماموریت‌های امروز"
                    size: 46
                    tone: Theme.tournament
                    lowerColor: Theme.gold
                }
                CountdownPill {
                    objectName: "questTimer"
                    textName: "questTimerText"
                    visible: false
                    width: 290
                    height: 62
                    y: 4
                }
            }
            TournamentKeyBar { id: keyBar; objectName: "keyBar"; x: Theme.margin; y: 130; width: parent.width - 2 * x }
            TournamentStages { objectName: "stages"; x: Theme.margin; y: 10; width: parent.width - 2 * x }
        }
        // The ranking is made when its tab is first chosen.
        Item { objectName: "leaderboardPlace"; anchors.fill: parent }
    }

    TournamentBanners { id: banners; objectName: "banners"; height: Math.min(656, 480 + (root.height - 1920) * 0.4) }
    Picture { y: banners.height - 44; width: root.width; height: 52; name: "ui/frieze"; fit: Picture.Stretch }
    CountdownPill { textName: "eventTimerText"; x: root.width - width - 44; y: banners.height - 126; width: 360 }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: root.width
        height: 168
        color: Theme.tournament.dark

        Rectangle { width: parent.width; height: 5; color: Theme.gold }
        TabBar {
            anchors { centerIn: parent; verticalCenterOffset: 2 }
            tone: Theme.tournament

            TabButton { objectName: "tournomentPanelButton"; text: "ماموریت‌ها"; checked: true }
            TabButton { objectName: "leaderboardButton"; text: "رده‌بندی" }
        }
    }
    Item { objectName: "itemTarget"; x: root.width / 2; y: root.height + 80 }

    TouchArea { objectName: "inputBlocker"; visible: false; anchors.fill: parent }
    // It takes touches at once, but shows only when the server is slow.
    Busy {
        id: loading
        objectName: "loading"
        opacity: 0

        SequentialAnimation on opacity {
            running: loading.visible
            PropertyAction { value: 0 }
            PauseAnimation { duration: 2 * Theme.normal }
            NumberAnimation { to: 1; duration: Theme.normal }
        }
    }
    InfoButton { objectName: "infoButton"; x: 20; y: 22 }
    CloseButton { anchors { right: parent.right; rightMargin: 24 } y: 22 }
}
