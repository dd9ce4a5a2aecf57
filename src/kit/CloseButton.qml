import QtQuick
import Kit

IconButton {
    objectName: "closeButton"
    icon: "ui/close"
    tone: Theme.pomegranate
    size: 108
}
