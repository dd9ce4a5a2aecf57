import QtQuick
import Kit

/// RewardRows, named "rewardRows", in a hollow that grows with them.
Well {
    property alias cellSize: rows.cellSize
    property alias perRow: rows.perRow

    implicitHeight: rows.height + 2 * Theme.margin

    RewardRows { id: rows; objectName: "rewardRows"; anchors.centerIn: parent; width: parent.width - 2 * Theme.gap }
}
