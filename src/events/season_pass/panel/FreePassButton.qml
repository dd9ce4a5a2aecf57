import QtQuick
import Engine
import Kit

/// Counts the bought passes towards a free one, and shines when that can be claimed.
Pressable {
    id: root
    property int promotions
    property bool shines

    width: 200
    height: 200
    pulse: shines

    Rays { visible: root.shines; anchors.centerIn: gift; size: 300 }
    Box { y: 96; width: 200; height: 104; radius: 30; color: Theme.seasonPass.deep; border { width: 4; color: Theme.gold } }
    Icon { id: gift; x: 40; size: 120; name: "rewards/gift_purple" }
    Title { y: 132 - height / 2; width: 200; size: Theme.tiny; text: "اشتراک رایگان"; tone: Theme.seasonPass }
    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 152
        spacing: 4

        Repeater {
            model: 4

            Icon { size: 38; name: index < root.promotions ? "ui/done" : "ui/ring"; opacity: index < root.promotions ? 1 : 0.7 }
        }
    }
}
