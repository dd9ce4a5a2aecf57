import QtQuick
import Engine
import Kit

Item {
    id: root
    property int bannersCount: 1

    width: 1080

    Picture { id: secondaryBanner; objectName: "secondaryBanner"; visible: false }
    ListView {
        id: bannerScroll
        objectName: "bannerScroll"
        anchors.fill: parent
        orientation: ListView.Horizontal
        layoutDirection: Qt.RightToLeft
        interactive: count > 1
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 2 * Theme.normal
        highlightMoveVelocity: -1
        cacheBuffer: 0
        clip: true
        model: root.bannersCount
        delegate: Picture {
            width: root.width
            height: root.height
            name: "tournament/night"
            fit: Picture.Crop

            Item {
                visible: index === 0
                y: parent.height

                Picture { x: 30; y: -410; width: 300; height: 400; name: "characters/nelka_cheer" }
                Icon { x: 290; y: -350; size: 320; name: "tournament/cup" }
                Title { x: 600; y: -345; width: 460; size: 64; text: "تورنمنت"; tone: Theme.tournament }
                Title {
                    x: 600; y: -280; width: 460
                    size: 92
                    text: "جایزه نقدی"
                    tone: Theme.pomegranate
                    lowerColor: Theme.gold
                }
            }
            Picture { visible: index === 1; anchors.fill: parent; name: secondaryBanner.name; fit: Picture.Crop }
            Item {
                visible: index === 2
                y: parent.height

                Icon { x: 110; y: -440; size: 420; name: "tournament/podium" }
                Title {
                    x: 560; y: -340; width: 480
                    size: 64
                    wrap: true
                    text: "ده نفر اول\nجایزه می‌گیرن!"
                    tone: Theme.tournament
                    lowerColor: Theme.gold
                }
            }
        }
    }
    HStack {
        visible: root.bannersCount > 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        spacing: 14

        Repeater {
            model: root.bannersCount

            Box {
                width: 22; height: 22; radius: 11
                color: index === bannerScroll.currentIndex ? Theme.gold : Theme.tournament.light
                border { width: 3; color: Theme.tournament.deep }
            }
        }
    }
}
