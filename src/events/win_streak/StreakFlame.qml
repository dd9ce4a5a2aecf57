import QtQuick
import Engine
import Kit

/// One win of a streak: a numbered flame that lights up from below as `lit` goes from 0 to 1.
Item {
    id: root

    property real size: 120
    property real lit: 0
    property alias text: number.text

    width: size
    height: size

    Icon { visible: root.lit < 1; size: root.size; name: "win_streak/flame"; grey: 1; tint: Theme.cream.dark }
    Icon { objectName: "litFlame"; visible: root.lit > 0; size: root.size; name: "win_streak/flame"; fill: root.lit; fillFrom: Picture.FromBottom }
    Title { id: number; objectName: "numberText"; x: root.size * 0.18; y: root.size * 0.68 - height / 2; width: root.size * 0.64; size: root.size * 0.38; tone: Theme.winStreak }
}
