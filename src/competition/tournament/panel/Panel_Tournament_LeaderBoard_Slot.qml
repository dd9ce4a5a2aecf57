import QtQuick
import Kit

Card {
    id: root
    property real place: 0
    property bool isSelf: false

    width: 1000
    height: 156
    tone: isSelf ? Theme.green : place === 1 ? Theme.saffron : Theme.cream

    RankMark { objectName: "rank"; x: 872; y: 18 }
    Avatar { objectName: "avatar"; x: 740; y: 12; size: 122 }
    RtlLabel { objectName: "profileName"; x: 400; y: 38; width: 322; height: 70; horizontalAlignment: Text.AlignRight }
    Pressable {
        objectName: "prizeChest"
        x: 268; y: 12

        Icon {
            x: 4
            y: 4
            size: 112
            name: ["rewards/chest_purple", "rewards/chest_red", "rewards/chest"][root.place - 1] ?? "rewards/chest_wood"
        }
    }
    Well { x: 22; y: 36; width: 204; height: 74; tone: Theme.tournament }
    Title { objectName: "cupCount"; x: 34; y: 40; width: 138; height: 70; size: 42; tone: Theme.tournament }
    Icon { x: 168; y: 28; size: 90; name: "rewards/trophy" }
}
