import QtQuick
import Kit

IconButton {
    icon: "ui/info"
    tone: Theme.blue
    size: 84
}
