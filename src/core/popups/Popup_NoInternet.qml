import QtQuick
import Kit

PopupFrame {
    titleName: "titleText"
    groundName: "backgroundCloseButton"
    tone: Theme.blue
    // The back key would skip the close action, with which the opener leaves its own screen.
    closeWithBackButton: false
    decorations: InfoButton { objectName: "infoButton"; x: -20; y: -40 }

    Well {
        width: parent.width
        height: 340
        tone: Theme.blue

        Hero { objectName: "connectionProblemIcon"; anchors.centerIn: parent; name: "ui/offline"; size: 250; rays: false }
        Spinner { objectName: "loading"; anchors.centerIn: parent; size: 200; visible: false }
    }
    Paragraph { objectName: "messageText"; size: 46 }
    Button { objectName: "okButton"; textName: "okButtonText" }
}
