import QtQuick
import Engine
import Kit

Item {
    id: root

    property bool closeWithBackButton: false
    property real risen: 0

    anchors.fill: parent

    Clip { name: "Intro"; length: 1.4; Track { target: root; property: "risen"; keys: [0, 0, 0.7, 1]; ease: "OutBack" } }

    Picture { anchors.fill: parent; name: "prologue/house"; fit: Picture.Crop }
    NelkaRig { objectName: "nelka"; x: 240; y: foot.y - 740 + 800 * (1 - root.risen) }
    Tooltip {
        objectName: "dialogueBox"
        visible: false
        x: 110; y: foot.y - 760 - height; width: 860

        Paragraph { text: "خوش برگشتی! یه کم صبر کن تا خونه رو همون‌طور که چیده بودی برگردونم." }
    }
    Item {
        id: foot
        y: root.height - height; width: root.width; height: 520

        Ground { tone: Theme.lapis }
        Picture { y: -8; width: root.width; height: 52; name: "ui/frieze"; fit: Picture.Stretch }
        Title { objectName: "progressInfoText"; x: 90; y: 80; width: 900; tone: Theme.lapis; text: "بازیابی حساب کاربری" }
        ProgressBar { objectName: "progressBar"; visible: false; x: 110; y: 200; width: 860; height: 84 }
        SmallButton {
            objectName: "quitButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 340
            text: "خروج"
            tone: Theme.pomegranate
        }
    }
}
