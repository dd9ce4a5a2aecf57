import QtQuick
import Engine
import Kit

/// The tab bar. Its raised niche glides along with the pager.
TouchArea {
    id: root

    property int currentIndex: 2
    property real position: currentIndex
    readonly property real tabWidth: width / 5.4

    component Tab: Pressable {
        id: tab

        property int panel
        property real position
        property alias icon: icon.name
        property alias text: caption.text
        /// 1 while the pager is on this panel, 0 from its neighbours on.
        readonly property real chosen: Math.max(0, 1 - Math.abs(position - panel))

        width: parent.width / 5.4 * (1 + 0.4 * chosen)
        height: parent.height

        Icon {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18 - 56 * tab.chosen
            size: 156
            scale: 0.74 + 0.26 * tab.chosen
        }
        Title {
            id: caption
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140 - height / 2
            size: 40
            tone: Theme.turquoise
            opacity: tab.chosen
        }
    }

    implicitHeight: 180

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lapis.main }
            GradientStop { position: 1; color: Theme.lapis.deep }
        }

        Picture { anchors.fill: parent; name: "ui/tilework"; fit: Picture.Tile; opacity: 0.09 }
        Rectangle { y: -3; width: parent.width; height: 17; color: Theme.saffron.deep }
        Rectangle {
            width: parent.width; height: 11
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.saffron.pale }
                GradientStop { position: 1; color: Theme.saffron.main }
            }
        }
    }
    Picture {
        x: root.position * root.tabWidth
        y: -30; width: root.tabWidth * 1.4; height: root.height + 30
        name: "home/tab_niche"
        fit: Picture.Stretch
    }
    Row {
        anchors.fill: parent

        Tab { objectName: "albumTab"; panel: 0; position: root.position; icon: "ui/tab_album"; text: "آلبوم" }
        Tab { objectName: "roomTab"; panel: 1; position: root.position; icon: "ui/tab_room"; text: "اتاق" }
        Tab { objectName: "homeTab"; panel: 2; position: root.position; icon: "ui/tab_home"; text: "خانه" }
        Tab { objectName: "clanTab"; panel: 3; position: root.position; icon: "ui/tab_clan"; text: "گروه" }
        Tab {
            objectName: "leaderboardTab"
            panel: 4; position: root.position; icon: "ui/tab_leaderboard"; text: "رده‌بندی"
        }
    }
}
