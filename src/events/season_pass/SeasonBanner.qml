import QtQuick
import Engine
import Kit

/// The season's picture in a frame, with the time that is left.
Item {
    implicitWidth: 780
    implicitHeight: 440

    Picture {
        objectName: "bannerIcon"
        anchors { fill: frame; margins: 9 }
        name: "banners/season_pass_small"
        fit: Picture.Crop
    }
    Box {
        id: frame
        anchors { fill: parent; bottomMargin: 30 }
        radius: 28
        color: "transparent"
        border { width: 14; color: Theme.gold }

        Box { anchors.fill: parent; radius: parent.radius; color: "transparent"; border { width: 4; color: Theme.saffron.deep } }
    }
    CountdownPill {
        objectName: "timerText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 370
        tone: Theme.seasonPass
    }
}
