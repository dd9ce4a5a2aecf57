import QtQuick
import Engine
import Kit

/// The server's picture fills the plaque: its upper half is seen, and the offer lies over the rest.
OfferFrame {
    id: root

    title: " "
    titleName: "headerText"
    bodyWidth: 920
    tone: Theme.lapis
    ribbonTone: Theme.pomegranate

    Box {
        width: root.contentWidth
        height: 1390
        radius: 26
        color: Theme.gold
        border { width: 5; color: root.tone.deep }

        Picture { objectName: "backgroundImage"; anchors { fill: parent; margins: 14 } fit: Picture.Crop }
        VStack {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 44 }
            spacing: 20

            LongText {
                width: parent.width
                maximumHeight: 290
                ground: Qt.alpha(root.tone.deep, 0.72)
                edge: Qt.alpha(Theme.gold, 0.5)
                tone: Theme.saffron

                RtlTitle { objectName: "infoText"; width: parent.width; size: 46; wrap: true; tone: root.tone }
            }
            RewardWell { width: parent.width; cellSize: 150 }
            RtlTitle { objectName: "remainingText"; size: Theme.small; tone: root.tone }
            OfferButton {}
        }
    }
}
