import QtQuick
import Kit

AlbumTab {
    AlbumHeading { text: "کاشی‌ها"; countName: "tileCountText" }
    Grid {
        objectName: "journeyTiles"

        /// With the count known ahead, what lies below keeps its place while the cells come in.
        property int cellCount: 0

        width: 1008
        bottomPadding: (Math.ceil(cellCount / columns) - Math.ceil(children.length / columns)) * 126
        columns: 9
        spacing: 0
        layoutDirection: Qt.RightToLeft
    }
    AlbumHeading { text: "منظره‌ها"; countName: "backgroundCountText" }
    Grid { objectName: "journeyBackgrounds"; width: 1008; columns: 3; spacing: 24; layoutDirection: Qt.RightToLeft }
}
