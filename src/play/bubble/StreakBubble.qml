import QtQuick
import Engine
import Kit

/// The bubble of a streak's stage, with the boosters that it holds. At stage 0 it is empty.
Item {
    id: root

    property int stage: 0
    property real size: 200
    property alias film: film.visible

    width: size
    height: size

    Icon {
        objectName: "bubbleKite"
        visible: root.stage >= 1
        name: "rewards/kite"
        size: root.size * [0.66, 0.66, 0.5, 0.44][root.stage]
        x: root.size * [0.5, 0.5, 0.67, 0.5][root.stage] - size / 2
        y: root.size * [0.5, 0.5, 0.46, 0.31][root.stage] - size / 2
    }
    Icon {
        objectName: "bubbleSpring"
        visible: root.stage >= 2
        name: "rewards/spring"
        size: root.size * (root.stage === 3 ? 0.4 : 0.48)
        x: root.size * 0.31 - size / 2
        y: root.size * (root.stage === 3 ? 0.62 : 0.53) - size / 2
    }
    Icon {
        objectName: "bubbleSlot"
        visible: root.stage >= 3
        name: "rewards/extra_slot"
        size: root.size * 0.36
        x: root.size * 0.5
        y: root.size * 0.46
    }
    Icon { id: film; name: "bubble/bubble"; size: root.size }
}
