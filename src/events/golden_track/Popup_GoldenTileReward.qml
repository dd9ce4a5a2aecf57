import QtQuick
import Engine
import Kit

PopupFrame {
    title: "جایزه‌ی کاشی طلایی"
    tone: Theme.goldenTile
    bare: true
    closable: false
    closeWithBackButton: false

    Item {
        width: 900
        height: 600

        Hero { anchors.centerIn: parent; size: 420; pictureName: "iconReward" }
        Icon { x: 50; y: 110; size: 130; rotation: -18; name: "rewards/golden_tile" }
        Icon { x: 730; y: 370; size: 150; rotation: 14; name: "rewards/golden_tile" }
        Particles {
            anchors.centerIn: parent
            pictures: ["rewards/golden_tile", "ui/sparkle"]
            playing: true
            burst: 18; size: 80; speed: 900; life: 1.2
        }
    }
    Title { objectName: "rewardAmountInPanelText"; size: Theme.huge; tone: Theme.goldenTile; lowerColor: Theme.gold }
    Button { objectName: "collectButton"; text: "دریافت"; pulse: true }
}
