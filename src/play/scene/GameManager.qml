import QtQuick
import Engine
import Kit

/// The game scene, from the back to the front.
Item {
    anchors.fill: parent

    Backdrop {
        objectName: "backgroundImage"
        anchors.fill: parent
        fit: Picture.Crop
        // A little darker than drawn, so that the cream tiles stand out.
        tint: "#dcdae6"
    }
    Item { objectName: "hud"; anchors.fill: parent }
    Item { objectName: "world"; anchors.fill: parent }
    Item { objectName: "foreground"; anchors.fill: parent }
}
