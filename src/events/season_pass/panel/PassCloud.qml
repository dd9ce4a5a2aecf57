import QtQuick
import Kit

Tooltip {
    id: root
    property rect target
    property int count

    visible: false
    width: count > 0 ? count * 200 + 30 : 580
    x: Math.max(16, Math.min(parent.width - width - 16, target.x + target.width / 2 - width / 2))
    y: pointsUp ? target.y + target.height + 30 : target.y - height - 20
    pointsUp: target.y < 600
    pointerX: target.x + target.width / 2 - x
    textName: "cloudInfoText"

    HStack { objectName: "cloudRewards"; visible: root.count > 0; spacing: 50 }
}
