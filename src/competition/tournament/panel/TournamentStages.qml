import QtQuick
import Engine
import Kit

Item {
    id: root
    /// 0 until it is known.
    property int stage: 0

    height: Theme.touch

    component Marker: Pressable {
        id: marker
        property int number
        property int stage
        readonly property Tone tone: number === stage ? Theme.saffron : number < stage ? Theme.turquoise : Theme.lapis

        objectName: "stageMarker"
        x: (3 - number) * 350
        width: 300

        Slab {
            anchors.centerIn: parent
            width: 300
            height: 92
            tone: marker.tone

            HStack {
                anchors { centerIn: parent; verticalCenterOffset: -4 }
                spacing: 12

                Icon {
                    size: 62
                    name: marker.number === marker.stage ? "ui/fire" : marker.number < marker.stage ? "ui/done" : "ui/lock"
                }
                Title { text: "سطح " + marker.number; size: 44; tone: marker.tone }
            }
        }
    }

    Box { x: 100; y: 50; width: root.width - 200; height: 16; radius: 8; color: Theme.gold }
    Marker { number: 1; stage: root.stage }
    Marker { number: 2; stage: root.stage }
    Marker { number: 3; stage: root.stage }
    Tooltip {
        property int marker: 1

        objectName: "stageTip"
        visible: false
        x: (3 - marker) * (root.width - width) / 2
        y: root.height + 16
        width: 680
        pointsUp: true
        pointerX: (3 - marker) * 350 + 150 - x

        Label { objectName: "statusText"; width: 620; size: 38; textFormat: Text.StyledText; elide: Text.ElideNone }
    }
}
