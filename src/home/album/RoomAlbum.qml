import QtQuick
import Kit

AlbumTab {
    columns: 2

    Well {
        width: 1008; height: 130
        tone: Theme.lapis

        Title {
            objectName: "roomNameText"
            x: 610
            anchors.verticalCenter: parent.verticalCenter
            width: 370
            size: 46
            tone: Theme.lapis
        }
        ProgressBar {
            objectName: "roomSlider"
            x: 60
            y: 34
            width: 530
            textName: "roomSliderText"
            prize: "rewards/chest_red"
        }
    }
}
