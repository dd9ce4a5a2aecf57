import QtQuick
import Engine
import Kit

Item {
    id: root

    /// "locked", "switchedOff", "offline", "clans" or "chat"; empty until the first answer.
    property string view
    property int currentTab: 2
    property int unlockLevel
    property bool hasAGroup: false

    anchors.fill: parent

    Ground { tone: Theme.clan }
    Item {
        id: body
        anchors { fill: parent; topMargin: header.height }

        ClanTeaser {
            objectName: "lockedText"
            visible: root.view === "locked"
            picture: "ui/lock"
            text: "گروه‌ها از مرحله‌ی " + root.unlockLevel + " باز می‌شن"
        }
        ClanTeaser {
            objectName: "commingSoon"
            visible: root.view === "switchedOff"
            picture: "ui/hourglass"
            text: "گروه‌ها به‌زودی باز می‌شن"
        }
        OfflineNotice {
            objectName: "popup_NoInternet"
            visible: root.view === "offline"
            anchors.centerIn: parent
            tone: Theme.clan
            retryName: "ReTry"
            text: "به اینترنت وصل نیستی.\n" + (root.hasAGroup ? "هم‌گروهی‌هات منتظرتن!" : "وصل شو تا گروهت رو پیدا کنی!")
        }
        Item {
            objectName: "clan"
            visible: root.view === "clans"
            anchors.fill: parent

            TabBar {
                id: tabs
                anchors.horizontalCenter: parent.horizontalCenter
                y: 30
                width: 1000

                TabButton { objectName: "joinTabButton"; text: "عضویت"; checked: root.currentTab === 2 }
                TabButton { objectName: "searchTabButton"; text: "جستجو"; checked: root.currentTab === 1 }
                TabButton { objectName: "createTabButton"; text: "ساخت گروه"; checked: root.currentTab === 0 }
            }
            Item {
                anchors { fill: parent; topMargin: tabs.y + tabs.height + 12 }

                ClanList { objectName: "tabJoin"; visible: root.currentTab === 2; listName: "parentInJoin" }
                ClanTab_Search { objectName: "tabSearch"; visible: root.currentTab === 1 }
                ClanTab_Create { objectName: "tabCreate"; visible: root.currentTab === 0 }
            }
        }
        PlayerClan { objectName: "playerClan"; visible: root.view === "chat" }
    }
    Header {
        id: header
        height: root.view === "chat" ? 250 : 220
        text: root.view === "chat" ? "" : "گروه‌ها"
        tone: Theme.clan

        Picture {
            visible: root.view !== "chat"
            width: parent.width
            height: 176
            name: "clans/bunting"
            fit: Picture.Stretch
        }
        ClanBar { objectName: "clanBar"; visible: root.view === "chat"; width: parent.width; height: 206 }
    }
    // Most answers come within a moment, and then the page should not flash.
    Busy {
        objectName: "loadingImage"
        visible: false
        opacity: visible ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.slow; easing.type: Easing.InQuart } }
    }
}
