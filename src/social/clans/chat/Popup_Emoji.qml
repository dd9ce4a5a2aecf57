import QtQuick
import Kit

PopupFrame {
    title: "شکلک"
    tone: Theme.saffron
    ribbonTone: Theme.turquoise

    ScrollList { objectName: "choices"; width: parent.width; height: 980; columns: 4; spacing: 14; padding: 12 }
}
