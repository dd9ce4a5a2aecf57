import QtQuick
import Engine
import Kit

/// What frames a level: the header above the board, the collect bar and the power-up buttons below it.
Item {
    anchors.fill: parent

    Item {
        objectName: "HeaderCanvas"
        width: parent.width
        height: 190

        Item {
            objectName: "offTutorial"
            x: 28; y: 36; width: 120; height: 120

            IconButton { objectName: "quitButton"; icon: "ui/house"; round: false }
        }
        Slab {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30; width: 420; height: 124
            tone: Theme.turquoise

            Title {
                objectName: "levelNameText"
                anchors { centerIn: parent; verticalCenterOffset: -14 }
                width: parent.width - 60
                size: 58
            }
        }
        ProgressBar {
            objectName: "progressSlider"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 132; width: 340; height: 38

            // A level with two stages has a milestone halfway.
            Slab {
                objectName: "stageMarker"
                property bool reached: false

                anchors.centerIn: parent
                width: 56; height: 56; radius: 28
                visible: false
                tone: reached ? Theme.saffron : Theme.grey

                Title { anchors { centerIn: parent; verticalCenterOffset: -1 } text: "2"; size: 34; tone: parent.tone }
            }
        }
        CountdownPill {
            objectName: "clockGameObject"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130; width: 280
            visible: false
            textName: "timerText"
        }
        CurrencyPill {
            objectName: "goldenCounter"
            anchors { right: parent.right; rightMargin: 24 }
            y: 34; width: 270
            visible: false
            interactable: false
            icon: "rewards/golden_tile"
            iconName: "goldenTileIcon"
            textName: "goldText"
        }
    }

    Item { objectName: "CollectBarPos"; y: parent.height - 420 }

    Item {
        objectName: "offTutorial"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 230

        Item {
            id: powerUpBar
            objectName: "PowerUpButtonAnimator"
            width: parent.width
            height: parent.height

            HStack { objectName: "powerUpButtons"; anchors.centerIn: parent; spacing: 56 }

            Clip { name: "Show"; Track { target: powerUpBar; property: "y"; keys: [0, 260, 0.35, 0]; ease: "OutBack" } }
            Clip { name: "Hide"; Track { target: powerUpBar; property: "y"; keys: [0, 0, 0.25, 260]; ease: "InQuad" } }
        }
    }
}
