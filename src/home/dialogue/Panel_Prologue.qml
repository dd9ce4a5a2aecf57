import QtQuick
import Engine
import Kit

Item {
    anchors.fill: parent

    // The film's opening picture, until its frames come.
    Backdrop { objectName: "videoScreen"; anchors.fill: parent; name: "prologue/house"; fit: Picture.Crop }
    RtlTitle {
        objectName: "loadingText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 150 }
        size: Theme.heading
        text: "قصه داره شروع می‌شه..."
    }
    SmallButton {
        objectName: "skipButton"
        x: Theme.margin
        y: Theme.margin
        text: "رد شدن"
        tone: Theme.blue
    }
}
