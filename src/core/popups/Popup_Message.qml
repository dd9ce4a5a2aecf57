import QtQuick
import Kit

PopupFrame {
    titleName: "titleText"
    groundName: "darckBackgroundButton"
    hero: "characters/nelka_face"
    heroSize: 300

    Label {
        objectName: "messageText"
        width: parent.width
        height: Math.max(140, implicitHeight)
        size: 46
        wrap: true
    }
    Button { objectName: "okButton"; textName: "buttonText" }
}
