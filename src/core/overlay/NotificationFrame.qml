import QtQuick
import Kit

/// The root of a toast: a band that drops in from above the screen. Its children lie in the band.
Item {
    id: root

    default property alias content: band.data
    property Tone tone: Theme.lapis
    property alias bandHeight: band.height
    property real introSpeed: 0.45
    property real outroSpeed: 0.3
    property string introEaseType: "OutBack"
    property string outroEaseType: "InBack"
    property real showDuration: 2.5

    anchors.fill: parent

    Item { objectName: "initialPosition"; x: root.width / 2; y: -band.height }
    Item { objectName: "targetPosition"; x: root.width / 2; y: 60 + band.height / 2 }
    Slab { id: band; objectName: "notificationBody"; y: -2 * height; width: 920; height: 160; tone: root.tone }
}
