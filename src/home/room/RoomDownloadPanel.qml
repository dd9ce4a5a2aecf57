import QtQuick
import Engine
import Kit

/// It covers only the middle of the screen: the tabs and the play button stay within reach.
Plaque {
    id: root

    /// "downloading", "offline" or "finished".
    property string status: "downloading"

    visible: false
    anchors.centerIn: parent
    width: 880
    height: column.height + 170

    Clip { autoplay: true; Track { target: root; property: "scale"; keys: [0, 0.6, 0.3, 1]; ease: "OutBack" } }

    VStack {
        id: column
        x: 70; y: 70
        width: root.width - 2 * x

        Showcase {
            width: column.width
            height: 300
            name: root.status === "offline" ? "ui/offline" : "ui/tab_room"
        }
        Paragraph { objectName: "downloadMessage" }
        Spinner { visible: root.status === "downloading"; size: 110 }
        Button { objectName: "letsGoButton"; visible: false; text: "بزن بریم!"; pulse: true }
        Button { objectName: "retryButton"; visible: false; text: "تلاش دوباره"; tone: Theme.blue }
    }
}
