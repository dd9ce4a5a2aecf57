import QtQuick
import Engine
import Kit

/// A score in golden tiles.
Box {
    width: 216
    height: 70
    radius: 35
    color: Theme.leaderboard.deep

    Label { objectName: "cupCount"; x: 18; y: 4; width: 136; height: 66; color: Theme.white }
    Icon { x: 152; y: -7; size: 84; name: "rewards/golden_tile" }
}
