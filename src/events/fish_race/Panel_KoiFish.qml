import QtQuick
import Engine
import Kit

PanelFrame {
    id: root

    readonly property real spare: height - 1920

    title: "رقابت ماهی قرمز"
    tone: Theme.fishRace
    decorations: InfoButton { objectName: "infoButton"; x: 28; y: 30 }

    Item {
        id: podium
        width: parent.width
        height: 400 + root.spare * 0.1

        RacePrize { x: 30; y: 104 + root.spare * 0.06; width: 310; height: 256; place: 3; tone: Theme.orange }
        RacePrize { x: 740; y: 104 + root.spare * 0.06; width: 310; height: 256; place: 2; tone: Theme.lapis }
        RacePrize { x: 352; y: 84 + root.spare * 0.06; width: 376; height: 276; place: 1; tone: Theme.saffron }
    }
    Pool {
        id: pool
        objectName: "pool"
        anchors { top: podium.bottom; bottom: parent.bottom; bottomMargin: 30 }
        x: 20
        width: 1040
        rim: 65
        finishLine: Qt.rect(124, lanes.y, 62, lanes.height)

        Column {
            id: lanes

            readonly property real laneHeight: height / 5

            anchors { fill: parent; margins: pool.rim }

            FishController { objectName: "rivalLane"; height: lanes.laneHeight; color: Theme.gold; pace: 1.1; roped: false }
            FishController { objectName: "rivalLane"; height: lanes.laneHeight; color: Theme.rose.light; pace: 0.9 }
            FishController { objectName: "playerLane"; height: lanes.laneHeight; isPlayer: true }
            FishController { objectName: "rivalLane"; height: lanes.laneHeight; color: Theme.paper; pace: 1.2 }
            FishController { objectName: "rivalLane"; height: lanes.laneHeight; color: Theme.purple.light; pace: 0.8 }
        }
        Tag { x: 70; y: -6; height: 76; tone: Theme.pomegranate; icon: "flow/finish"; textName: "targetLevelText" }
        Tag { x: 810; y: -6; height: 76; tone: Theme.green; icon: "fish_race/goldfish"; textName: "startLevelText" }
        CountdownPill { objectName: "timerText"; x: 335; y: -8; width: 380; height: 78; tone: root.tone }
        Icon { x: -30; y: pool.height - 150; size: 180; name: "fish_race/geranium" }
        Icon { x: pool.width - 130; y: pool.height - 130; size: 160; name: "fish_race/geranium"; mirror: true }
    }
}
