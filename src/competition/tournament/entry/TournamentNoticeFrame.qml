import QtQuick
import Kit

PopupFrame {
    tone: Theme.tournament
    ribbonTone: Theme.pomegranate
    heroSize: 460
    decorations: InfoButton { objectName: "infoButton"; x: -30; y: -50 }
}
