import QtQuick
import Engine
import Kit

Item {
    id: root

    property bool isLost: false
    property bool isWarning: false
    // What a continue brings besides room in the bar.
    property bool givesTime: false
    property int kiteCount: 0
    property int springCount: 0
    readonly property bool hasGifts: kiteCount + springCount > 0
    // What giving up costs besides a heart.
    property int bubbleStage: 0
    property int goldNumber: 0
    property bool hasChallengeStreak: false
    readonly property bool hasAssets: bubbleStage > 0 || goldNumber > 0 || hasChallengeStreak
    property bool heartsAreInfinite: false

    /// The banner comes from above the screen (-1) to its middle (0), then falls out below (1).
    property real bannerPlace: -1
    property real bannerFall: 0
    property list<Item> openElements: [panel.openElements[0]]
    property list<Item> closeElements: [panel.closeElements[0]]

    anchors.fill: parent

    Rectangle { anchors.fill: parent; visible: !panel.visible; color: Theme.shade; opacity: 1 - Math.max(0, -root.bannerPlace) }
    Ribbon {
        anchors { centerIn: parent; verticalCenterOffset: (root.bannerPlace + root.bannerFall) * (root.height / 2 + 480) }
        visible: !panel.visible
        width: 1060
        textName: "loseMessageText"

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: -350; z: -1; name: "characters/nelka_surprised"; size: 420 }
    }

    LevelFrame {
        id: panel
        objectName: "mainPanel"
        visible: false
        title: !root.isLost ? "می‌خوای بری؟" : root.isWarning ? "مطمئنی؟" : "ادامه میدی؟"
        hero: root.isWarning ? "characters/nelka_sad" : "characters/nelka_think"
        heroSize: 380

        Well {
            height: 310

            HStack {
                objectName: "rewardSection"
                anchors.centerIn: parent
                visible: !root.isWarning

                Icon { name: "rewards/stash"; size: root.hasGifts ? 200 : 260 }
                RewardTile { objectName: "extraTime"; visible: root.givesTime; bare: true; size: 230; name: "ui/clock"; text: "یک دقیقه" }
                RewardTile { objectName: "smallKite"; visible: root.kiteCount > 0; bare: true; name: "rewards/kite"; text: root.kiteCount }
                RewardTile { objectName: "smallSpring"; visible: root.springCount > 0; bare: true; name: "rewards/spring"; text: root.springCount }
            }
            HStack {
                objectName: "warningSection"
                anchors.centerIn: parent
                visible: root.isWarning

                Icon {
                    objectName: "energyWarning"
                    visible: !root.hasAssets
                    name: root.heartsAreInfinite ? "rewards/infinite_energy" : "ui/broken_heart"
                    size: 250
                }
                StreakBubble { objectName: "bubbleIconImage"; visible: root.bubbleStage > 0; stage: root.bubbleStage; size: 240 }
                RewardTile {
                    objectName: "goldenTileIconImage"
                    visible: root.goldNumber > 0
                    bare: true
                    size: 220
                    name: "rewards/golden_tile"
                    text: "X" + root.goldNumber
                }
                Icon { objectName: "challengeIconImage"; visible: root.hasChallengeStreak; name: "challenge/target"; size: 200 }
            }
        }
        VStack {
            width: 780
            height: 140
            spacing: 0

            RtlLabel { visible: !root.isWarning; width: 780; text: "۳ تا کاشی رو بردار"; size: 48 }
            RtlLabel {
                objectName: "infoText"
                width: 780
                height: root.isWarning ? 140 : 70
                size: 48
                color: Theme.bad
                text: root.isWarning ? root.hasAssets ? "دارایی‌هاتو از دست میدی!"
                                                      : root.heartsAreInfinite ? "قلب‌هات بی‌نهایته، قلبی از دست نمیدی!"
                                                                               : "یکی از قلب‌هاتو از دست میدی!"
                                     : root.hasGifts ? "و از این جوایز لذت ببر!" : "و به بازی کردن ادامه بده!"
            }
        }
        Button { objectName: "payButton"; visible: root.isLost; width: 620; text: "ادامه"; priceName: "payButtonCoinCount"; pulse: true }
        Button { objectName: "giveUpButton"; visible: !root.isLost; text: "خروج"; tone: Theme.pomegranate }
        Item { objectName: "tavoPassSlot"; visible: false }
    }
    Item {
        anchors.fill: parent
        visible: panel.visible
        opacity: Math.min(1, panel.openElements[0].scale)

        CoinBalance { x: 30; y: 34; visible: root.isLost; opacity: panel.opacity }
        IconButton { objectName: "supportButton"; x: 930; y: 36; visible: !root.isLost; icon: "ui/mail"; tone: Theme.blue; round: false }
        SmallButton {
            objectName: "holdToSee"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
            visible: root.isLost
            width: 520
            size: 40
            tone: Theme.blue
            icon: "ui/search"
            text: "نگه دار و صفحه رو ببین"
        }
    }

    Clip {
        name: "Banner"
        Track { target: root; property: "bannerPlace"; keys: [0, -1, 0.5, 0]; ease: "OutBack" }
        Track { target: root; property: "bannerFall"; keys: [1, 0, 1.5, 1]; ease: "InSine" }
        Cue { at: 0.02; name: "LOSE-STREAP-APPEAR" }
        Cue { at: 1; name: "LOSE-STREAP-DISAPPEAR" }
    }
}
