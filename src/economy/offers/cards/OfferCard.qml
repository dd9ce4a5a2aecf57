import QtQuick
import Kit

/// What all cards of an offer share. A card is as large as its slot.
Card {
    property int background
    readonly property list<Tone> backgrounds: [Theme.cream, Theme.saffron, Theme.blue, Theme.green, Theme.purple, Theme.rose]
    property real timeForMovingAllBundles: 0.8
    property real extraTimeForBreakTheLock: 0.4

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    tone: backgrounds[background] ?? Theme.cream
}
