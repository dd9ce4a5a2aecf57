import QtQuick
import Kit

PopupFrame {
    tone: Theme.dailyPuzzle
    hero: "ui/clock"
    heroSize: 320
    titleName: "levelText"
    groundName: "darkBackgroundButton"

    Paragraph { text: "پیش از تموم شدن زمان، همه‌ی کاشی‌ها رو جمع کن!" }
    Well { RewardTile { anchors.centerIn: parent; bare: true; name: "rewards/coins_2"; textName: "coinCount" } }
    Button { objectName: "playButton"; text: "شروع"; pulse: true }
}
