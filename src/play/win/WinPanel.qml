import QtQuick
import Engine
import Kit

LevelFrame {
    id: root

    /// What was won: the level's number or the puzzle's day.
    property string subject
    /// From 0 to 1, while the rewards spring up.
    property real entrance: 0

    title: "آفرین، بردی!"
    hero: "characters/nelka_cheer"
    heroSize: 500
    closable: false

    RtlLabel { text: root.subject; size: Theme.large; font.weight: Font.Black }
    Well {
        z: 1
        height: 250

        HStack {
            anchors.centerIn: parent
            spacing: cup.visible ? 10 : 50

            WinCell { id: coins; name: "rewards/coin"; textName: "winCoinText"; entrance: root.entrance }
            WinCell { name: "rewards/diamond"; textName: "winDCurrencyText"; entrance: root.entrance; turn: 0.22 }
            WinCell { name: "rewards/golden_tile"; textName: "goldenTileText"; entrance: root.entrance; turn: 0.44 }
            WinCell { id: cup; name: "season_pass/egg"; textName: "tavoPassCupCounter"; entrance: root.entrance; turn: 0.66 }
        }
        Icon { id: stamp; x: 660; y: -76; name: "rewards/multiple"; size: 150; opacity: 0; rotation: 12; resolution: 2 }
        Particles {
            id: shower
            anchors.centerIn: parent
            width: 300
            pictures: ["rewards/coin", "board/spark"]
            burst: 22; size: 72; life: 1; speed: 950; spread: 110; gravity: 2200; endScale: 0.7
        }
    }
    ChestBar { objectName: "levelChestBar"; text: "صندوق مرحله"; chest: "rewards/chest_red" }
    ChestBar { objectName: "journeyChestBar"; text: "صندوق سفر"; chest: "rewards/chest_purple"; tone: Theme.saffron }
    WinStreakProgressBarManager { objectName: "winstreakProgressSection" }
    Item {
        width: 780
        height: 170

        HStack {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }

            Button { objectName: "homeButton"; visible: false; width: ad.visible ? 376 : 540; text: "ادامه"; pulse: true }
            Button {
                id: ad
                objectName: "doubleCoinADButton"
                visible: false
                width: 376
                tone: Theme.saffron
                icon: "ui/ad"
                priceName: "multiplierCoinText"
            }
        }
    }

    decorations: Item {
        objectName: "animator"
        width: parent.width

        Repeater {
            model: [-62, -118]

            Particles {
                x: index === 0 ? -60 : 980
                y: 260
                pictures: ["ui/confetti", "ui/confetti", "ui/sparkle"]
                colors: [Theme.gold, Theme.rose.main, Theme.turquoise.light, Theme.green.light, Theme.blue.light]
                burst: 36; size: 52; life: 2.2; speed: 1750; angle: modelData; spread: 55; gravity: 1500; endScale: 0.8
                playing: root.entrance > 0
            }
        }
        Clip {
            name: "Enter"
            Track { target: root; property: "opacity"; keys: [0, 0, 0.15, 1] }
            Track { target: root.openElements[0]; property: "scale"; keys: [0, 0.4, 0.4, 1]; ease: "OutBack" }
            Track { target: root; property: "entrance"; keys: [0.3, 0, 1.3, 1]; ease: "Linear" }
        }
        Clip {
            name: "AdButton"
            layer: 1
            Track { target: ad; property: "scale"; keys: [0, 0, 0.4, 1.2, 0.6, 1, 0.8, 1.1, 1, 1] }
        }
        Clip {
            name: "DoublingReward"
            layer: 2
            onCue: shower.play()
            Track { target: stamp; property: "opacity"; keys: [0, 0, 0.2, 1] }
            Track { target: stamp; property: "scale"; keys: [0, 0.5, 0.4, 2.2, 1.25, 2.4, 1.5, 0.9, 1.65, 1] }
            Track { target: stamp; property: "rotation"; keys: [0.4, 12, 0.6, -8, 0.8, 16, 1, -8, 1.2, 12] }
            Cue { at: 1.5; name: "landed" }
        }
        Clip {
            name: "CoinShower"
            layer: 3
            onCue: shower.play()
            Track { target: coins; property: "rotation"; keys: [0, 0, 0.2, -12, 0.4, 12, 0.6, -8, 0.8, 0] }
            Cue { at: 0.02; name: "start" }
        }
    }
}
