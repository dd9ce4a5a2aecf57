import QtQuick
import Kit

/// The chest of one of the first three places, with that place's medal.
Icon {
    id: root

    property int place: 1

    name: ["rewards/chest_red", "rewards/chest_blue", "rewards/chest_wood"][place - 1] ?? ""

    RankMark { x: root.size * 0.72; y: root.size * 0.4; size: root.size * 0.56; text: root.place }
}
