import QtQuick
import Engine
import Kit

PanelFrame {
    id: root

    /// A main button that slides up from under the screen.
    component FootButton: Button {
        property bool wanted: false
        property real raised: 0

        visible: raised > 0
        interactable: wanted && raised === 1
        x: (parent.width - width) / 2
        y: parent.height - raised * 226
        width: 620
        height: 170
        pulse: true
    }

    title: "جایزه شانسی"
    tone: Theme.luckyBonus
    decorations: InfoButton { objectName: "infoButton"; x: 36; y: 36 }

    CurrencyCounter { objectName: "coinCounter"; x: 36; y: 66 - height / 2 }
    CountdownPill {
        objectName: "luckyBonusTimerText"
        visible: false
        x: parent.width - width - 36; y: 66 - height / 2; width: 470; height: 74
        tone: root.tone
    }
    Item {
        id: table
        anchors { top: ladder.bottom; bottom: parent.bottom; bottomMargin: 390 }
        width: parent.width

        LuckyBoardView {
            id: board
            objectName: "board"
            anchors.centerIn: parent
            scale: Math.min(1.16, table.height / height)
        }
        Sparkle { x: 60; y: board.y + 90 }
        Sparkle { x: parent.width - 130; y: board.y + 50; size: 56; rest: 900 }
        Item {
            id: prize
            objectName: "prize"
            visible: false
            anchors.centerIn: parent

            Icon { anchors.centerIn: parent; size: 820; name: "ui/glow"; tint: Theme.sunlight }
            Hero { anchors { centerIn: parent; verticalCenterOffset: -30 } size: 380; pictureName: "prizeIcon" }
            Ribbon { x: -width / 2; y: -420; width: 760; text: "بردی!"; tone: root.tone }
            Title { objectName: "prizeText"; x: -width / 2; y: 110; size: 110; outline: Theme.ink; lowerColor: Theme.gold }
            RewardRows { objectName: "prizeLines"; x: -width / 2; y: 270; width: 800; cellSize: 160; bare: false }
            Particles {
                playing: prize.visible
                pictures: ["ui/confetti"]
                colors: [Theme.gold, Theme.white, Theme.pomegranate.light, Theme.turquoise.light]
                burst: 30; life: 1.3; size: 44; speed: 1100; gravity: 1300; spin: 600
            }
            Clip { autoplay: true; Track { target: prize; property: "scale"; keys: [0, 0.2, 0.25, 1]; ease: "OutBack" } }
        }
        Item {
            id: notice

            property real shift: 1

            objectName: "losePanel"
            visible: false
            x: (table.width - width) / 2 + shift * table.width
            y: (table.height - height) / 2 + 80
            z: 1
            width: 940; height: 280

            Slab { anchors.fill: parent; tone: Theme.pomegranate }
            Picture { x: 560; y: parent.height - height - 20; width: 360; height: 480; name: "characters/nelka_sad" }
            Title { x: 40; y: 36; width: 540; size: 76; text: "این بار نشد!"; tone: Theme.pomegranate }
            Title { x: 40; y: 150; width: 540; size: 46; text: "دوباره امتحان کن"; tone: Theme.pomegranate }
            Clip { name: "pass"; Track { target: notice; property: "shift"; keys: [0, 1, 0.22, 0, 0.97, 0, 1.19, 1] } }
        }
    }
    LuckyLadder { id: ladder; objectName: "ladder"; y: 126; width: parent.width }
    Button {
        objectName: "gainButton"
        textName: "winningsText"
        visible: false
        x: 40; y: parent.height - 384; width: 360; height: 124
        tone: Theme.saffron
    }
    Title {
        objectName: "tryYourLuckText"
        visible: false
        x: 440; y: parent.height - 324 - height / 2; width: 600
        text: "شانست رو امتحان کن!"
        tone: root.tone
        lowerColor: Theme.gold
    }
    Title {
        visible: startButton.wanted || claimButton.wanted
        x: 440; y: parent.height - 324 - height / 2; width: 600
        size: Theme.body
        text: claimButton.wanted ? "شانس باهات یار بود!" : "ضریب بیشتر، جایزه‌ی بزرگ‌تر!"
        tone: root.tone
    }
    LuckyDeck {
        property bool wanted: false
        property real raised: 0

        objectName: "deck"
        visible: raised > 0
        x: (parent.width - width) / 2
        y: parent.height - raised * 240
    }
    FootButton { id: startButton; objectName: "startButton"; text: "شروع"; priceName: "costText" }
    FootButton { id: claimButton; objectName: "claimButton"; text: "دریافت" }
}
