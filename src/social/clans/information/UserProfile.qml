import QtQuick
import Kit

Pressable {
    id: root

    property bool isSelf: false
    property alias rank: rankMark.text
    property alias face: avatar.name
    property alias faceFrame: avatar.frame
    property alias playerName: name.text
    property alias level: score.text
    property alias role: role.text
    /// Stands after the title, under the name.
    property alias details: details.data
    /// Buttons at the row's end.
    property alias actions: actions.data

    width: 856
    height: 156

    RowCard {
        anchors.fill: parent
        tone: root.isSelf ? Theme.green : Theme.cream
        trailing: [
            VStack {
                spacing: -10

                RtlLabel { text: "مرحله"; size: 24; color: Theme.softInk }
                Label { id: score; objectName: "playerScore"; width: 90; font.weight: Font.Black }
            },
            HStack { id: actions; spacing: -14 }
        ]

        RankMark { id: rankMark; objectName: "playerRank"; width: 72; size: 90 }
        Avatar { id: avatar; objectName: "playerAvatar"; size: 116 }
        Column {
            width: 480 - actions.width

            RtlLabel {
                id: name
                objectName: "playerName"
                width: parent.width
                size: 38
                horizontalAlignment: Text.AlignRight
            }
            HStack {
                id: details
                anchors.right: parent.right
                spacing: 10

                Tag {
                    id: role
                    objectName: "memberState"
                    visible: text !== ""
                    height: 52
                    tone: text === "مدیر" ? Theme.orange : Theme.purple
                }
            }
        }
    }
}
