import QtQuick
import Kit

Card {
    id: root
    property bool isSelf: false

    width: 1000
    height: 136
    tone: isSelf && rank.text !== "" ? Theme.green : Theme.cream

    Label { id: rank; objectName: "rank"; x: 872; y: 26; width: 112; height: 76; size: 48; font.weight: Font.Black }
    Avatar { objectName: "avatar"; x: 752; y: 8; size: 112 }
    RtlLabel { objectName: "profileName"; x: 354; y: 30; width: 380; height: 70; horizontalAlignment: Text.AlignRight }
    ScorePill { x: 108; y: 28 }
    ReportFlag { visible: !root.isSelf; y: 4 }
}
