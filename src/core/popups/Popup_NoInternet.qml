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
        // The cloud of the problem, hopeful now, with the spinner on its badge.
        Hero {
            objectName: "loading"
            anchors.centerIn: parent
            visible: false
            name: "ui/connecting"
            size: 250
            rays: false

            Spinner { x: 160; y: 156; size: 66; tint: "white" }
        }
    }
    Paragraph { objectName: "messageText"; size: 46 }
    Button { objectName: "okButton"; textName: "okButtonText" }
}
