import QtQuick
import Engine
import Kit

Box {
    id: root

    property int place: 0
    property bool isPlayer: false

    width: 144
    height: 206
    radius: Theme.radiusSmall
    color: isPlayer ? Theme.saffron.light : Qt.alpha(Theme.white, 0.12)

    Avatar { objectName: "profileImage"; x: 18; y: 10; size: 108 }
    RankMark { visible: root.place <= 3; x: 90; y: -8; size: 62; text: root.place }
    RtlLabel { objectName: "nameText"; x: 6; y: 116; width: 132; height: 42; size: Theme.tiny; color: root.isPlayer ? Theme.ink : Theme.white }
    Title { objectName: "progressText"; y: 152; width: parent.width; size: 32; tone: root.isPlayer ? Theme.saffron : Theme.fishRace }
}
