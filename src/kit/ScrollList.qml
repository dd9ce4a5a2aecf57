import QtQuick
import Kit

/// Rows, or a grid when it has several columns, that scroll. Its own children come first; a screen adds the rest.
Flickable {
    id: root

    default property alias content: rows.data
    readonly property Item container: columns > 1 ? grid : rows
    property int columns: 1
    property real spacing: 18
    property real padding: Theme.gap
    /// "ready" shows the rows; "loading", "empty" and "offline" show a notice in their place.
    property string status: "ready"
    property alias emptyText: empty.text
    property alias retryName: offline.retryName
    property bool overPaper: false

    implicitWidth: 1080
    implicitHeight: 800
    contentWidth: width
    contentHeight: status === "ready" ? grid.y + grid.height + padding : 0
    flickableDirection: Flickable.VerticalFlick
    maximumFlickVelocity: 6000
    flickDeceleration: 3000
    clip: true

    VStack { id: rows; visible: root.status === "ready"; y: root.padding; width: root.width; spacing: root.spacing }
    Grid {
        id: grid
        visible: rows.visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: rows.y + rows.height + (rows.height > 0 && height > 0 ? spacing : 0)
        columns: root.columns
        spacing: root.spacing
        layoutDirection: Qt.RightToLeft
    }
    Item {
        width: root.width
        height: root.height

        Spinner { visible: root.status === "loading"; anchors.centerIn: parent }
        Notice {
            id: empty
            visible: root.status === "empty"
            anchors.centerIn: parent
            overPaper: root.overPaper
            text: "هنوز چیزی اینجا نیست"
        }
        OfflineNotice {
            id: offline
            visible: root.status === "offline"
            anchors.centerIn: parent
            overPaper: root.overPaper
            retryName: "listRetryButton"
        }
    }
}
