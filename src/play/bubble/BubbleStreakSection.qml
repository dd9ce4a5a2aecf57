import QtQuick
import Engine
import Kit

Well {
    id: root

    /// "locked", or "running" while the streak can be played for. The section makes only the face that it shows,
    /// once its owner has chosen.
    property string face: ""
    readonly property bool active: face === "running"

    height: active ? 270 : 150
    tone: active ? Theme.blue : Theme.cream

    Loader {
        anchors.fill: parent
        active: root.face === "locked"
        sourceComponent: Item {
            StreakBubble { x: 630; y: 18; size: 120; stage: 3; opacity: 0.75 }
            RtlLabel { x: 150; y: 16; width: 460; text: "حباب جایزه"; size: 38 }
            RtlLabel {
                objectName: "bubbleDecativationText"
                x: 150; y: 76; width: 460
                size: Theme.small
                color: Theme.softInk
            }
            Icon { x: 40; y: 32; name: "ui/lock"; size: 90 }
        }
    }
    Loader {
        anchors.fill: parent
        active: root.active
        sourceComponent: Item {
            Icon { x: 490; y: -10; name: "ui/glow"; size: 290; tint: Theme.blue.light; opacity: 0.6 }
            StreakBubble { id: bubble; objectName: "bubbleGameObject"; x: 522; y: 22; size: 228 }
            BubbleBurst { objectName: "bubbleParticle"; x: 636; y: 136 }
            Title { x: 120; y: 18; width: 380; text: "حباب جایزه"; size: 48; tone: Theme.blue }
            ProgressBar { objectName: "progressBar"; x: 40; y: 106; width: 460; textName: "progressBarText" }
            CountdownPill { x: 120; y: 192; width: 320; height: 56; tone: Theme.blue; textName: "timerText" }
            InfoButton { objectName: "infoButton"; x: -2; y: 0 }

            Clip { loops: true; autoplay: true; Track { target: bubble; property: "y"; keys: [0, 26, 1.3, 14, 2.6, 26] } }
        }
    }
}
