import QtQuick
import Kit

/// One reward in the cloud of a chest, and the plus sign that leads to the next.
RewardTile {
    id: root
    property bool plus

    objectName: "cloudReward"
    size: 150
    bare: true

    RtlLabel { visible: root.plus; x: -50; y: 24; width: 50; text: "+"; size: Theme.large }
}
