import QtQuick
import Kit

AlbumTab {
    columns: 2

    Well {
        width: 1008; height: 130
        tone: Theme.lapis

        Title {
            objectName: "totalGemsText"
            x: parent.width - width - 40
            anchors.verticalCenter: parent.verticalCenter
            size: 46
            tone: Theme.lapis
        }
        InfoButton { objectName: "gemFlowButton"; x: 16; y: 8 }
    }
}
