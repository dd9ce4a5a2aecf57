import QtQuick
import Kit

RailButton {
    objectName: "winStreakButton"
    tone: Theme.lapis
    icon: "win_streak/brazier"
    textName: "timerText"
    badge: "!"
    badgeName: "exclamationMark"

    Badge { x: 0; y: 84; size: 56; tone: Theme.winStreak; textName: "streakCounter" }
}
