import QtQuick
import Kit

/// A twinkling star. Give neighbours different rests, so that they do not blink together.
Icon {
    id: root

    property int rest: 400

    name: "ui/sparkle"
    size: 72

    SequentialAnimation on scale {
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation { to: 0.15; duration: Theme.slow; easing.type: Easing.InSine }
        PauseAnimation { duration: root.rest }
        NumberAnimation { to: 1; duration: Theme.slow / 2; easing.type: Easing.OutBack }
    }
}
