import QtQuick
import Engine
import Kit

/// A place in a ranking: a medal for the first three, a plain number for the rest.
Item {
    id: root

    property alias text: number.text
    property real size: 110
    readonly property var medals: ({ "۱": "ui/medal_gold", "۲": "ui/medal_silver", "۳": "ui/medal_bronze" })
    readonly property string medal: medals[number.shown.replace(/[^۰-۹]/g, "")] ?? ""

    implicitWidth: size
    implicitHeight: size

    Picture { anchors.fill: parent; name: root.medal }
    Title {
        id: number
        anchors { centerIn: parent; verticalCenterOffset: root.medal !== "" ? -root.size * 0.05 : 0 }
        width: root.width
        size: root.size * 0.44
        color: root.medal !== "" ? Theme.white : Theme.ink
        outline: root.medal !== "" ? Theme.ink : Theme.paper
    }
}
