import QtQuick
import Kit

RailButton {
    objectName: "fishRaceButton"
    tone: Theme.fishRace
    icon: "fish_race/goldfish"
    textName: "timerText"
    badge: "!"
    badgeName: "exclamationMark"

    Badge { visible: text !== ""; x: 0; y: 84; size: 56; tone: Theme.lapis; textName: "playerRank" }
}
