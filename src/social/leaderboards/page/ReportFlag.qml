import QtQuick
import Kit

/// The quiet button beside a name that reports its player.
Pressable {
    property alias tint: flag.tint

    objectName: "reportButton"

    Icon { id: flag; anchors.centerIn: parent; size: 52; name: "leaderboard/flag"; tint: Theme.cream.dark }
}
