import QtQuick
import Kit

PopupFrame {
    id: root

    component Fact: Well {
        property alias title: title.text
        property alias valueName: value.objectName

        width: 168
        height: 128
        radius: 26

        RtlLabel { id: title; x: 8; y: 14; width: parent.width - 16; size: 26; color: Theme.softInk }
        Label { id: value; x: 8; y: 54; width: parent.width - 16; height: 64; size: 38 }
    }

    /// The member rows, each 156 high, that the list can show at once.
    readonly property int rowsInView: Math.max(1, Math.ceil(memberList.room / (156 + members.spacing)))

    title: "اطلاعات گروه"
    tone: Theme.clan
    bodyWidth: 1020
    spacing: 18

    VStack {
        id: details
        objectName: "informationBox"
        visible: false
        spacing: 14

        ClanHeading {
            width: root.contentWidth
            iconName: "groupIconId"
            nameName: "groupNameText"
            noteName: "groupBioText"
        }
        HStack {
            spacing: 10

            Fact { title: "اعضا"; valueName: "groupCapacityText" }
            Fact { title: "امتیاز"; valueName: "groupScoreText" }
            Fact { title: "حداقل مرحله"; valueName: "groupLevelText" }
            Fact { title: "نوع"; valueName: "groupTypeText" }
            Fact { title: "شهر"; valueName: "groupCityText" }
        }
    }
    Well {
        id: memberList

        readonly property real room: Math.min(root.height - 480, 1700) - (details.visible ? details.height + 18 : 0)
                                     - (actions.height > 0 ? 150 : 0)

        width: root.contentWidth
        height: members.status === "ready" ? Math.min(room, members.contentHeight + 14) : room

        ScrollList {
            id: members
            objectName: "parentContainer"
            anchors { fill: parent; topMargin: 10; bottomMargin: 4 }
            spacing: 10
            padding: 8
            status: "loading"
            overPaper: true
        }
    }
    HStack {
        id: actions

        Button { objectName: "joinButton"; visible: false; width: 580; height: 132 }
        Button {
            objectName: "clanEditButton"
            visible: false
            width: 360
            height: 132
            text: "ویرایش"
            icon: "ui/edit"
            tone: Theme.blue
        }
        Button {
            objectName: "leaveButton"
            visible: false
            width: 360
            height: 132
            text: "خروج"
            icon: "ui/exit"
            tone: Theme.pomegranate
        }
    }
}
