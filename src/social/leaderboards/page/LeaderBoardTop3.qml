import QtQuick
import Kit

/// Its origin is the middle of its step's top edge.
Item {
    id: root
    property int place
    property bool isSelf: false
    property bool hasPrize: true
    readonly property real avatarSize: place === 1 ? 210 : 180

    objectName: "top3List"
    visible: false

    Icon { visible: root.place === 1; x: -56; y: avatar.y - 84; size: 112; name: "ui/crown" }
    Avatar { id: avatar; objectName: "avatar"; x: -size / 2; y: -size - 6; size: root.avatarSize }
    RankMark { objectName: "rank"; x: -avatar.x - 56; y: -96; size: 100 }
    ReportFlag { visible: !root.isSelf; x: avatar.x - 88; y: -112; tint: Theme.blue.pale }
    Card {
        x: -150; y: 10; width: 300; height: 78
        radius: 28
        tone: root.isSelf ? Theme.green : Theme.cream

        RtlLabel { objectName: "profileName"; x: 14; y: 6; width: 272; height: 60; size: 36 }
    }
    ScorePill { x: root.hasPrize ? -62 : -width / 2; y: 106; scale: 0.92 }
    Pressable {
        objectName: "prizeChest"
        visible: root.hasPrize
        x: -166; y: 80

        Icon { x: 6; y: 4; size: 108; name: ["rewards/chest_purple", "rewards/chest_red", "rewards/chest_blue"][root.place - 1] }
    }
    Tooltip {
        objectName: "rewardInfoBox"
        visible: false
        x: Math.max(30 - root.x, Math.min(1050 - root.x - width, -width / 2 - 106))
        y: 224
        width: 600
        pointsUp: true
        pointerX: -106 - x

        RewardRows { objectName: "rewardRows"; width: 540; cellSize: 130; spacing: 8 }
    }
}
