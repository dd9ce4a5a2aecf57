import QtQuick
import Kit

RailButton {
    objectName: "tournamentButton"
    icon: "tournament/cup"
    tone: Theme.tournament
    textName: "timerText"

    Badge { objectName: "notificationIcon"; x: parent.width - width; y: -4; size: 56; text: "!" }
}
