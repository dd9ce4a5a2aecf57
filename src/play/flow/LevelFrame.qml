import QtQuick
import Kit

/// A popup about a level, in the colour of its difficulty: 0 easy, 1 hard, 2 very hard.
PopupFrame {
    property int difficulty: 0

    tone: [Theme.turquoise, Theme.hardLevel, Theme.superHardLevel][difficulty]
    heroSize: 440
}
