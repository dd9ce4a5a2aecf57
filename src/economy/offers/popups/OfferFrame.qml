import QtQuick
import Kit

/// The frame of an offer's popup, with the time that is left on its lower edge.
PopupFrame {
    id: root

    bodyWidth: 980
    tone: Theme.offer
    decorations: CountdownPill {
        objectName: "timerText"
        x: (root.bodyWidth - width) / 2; y: parent.height - (root.bare ? -36 : 58)
        width: 400; height: 76
        tone: root.tone
    }
}
