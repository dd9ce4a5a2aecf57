import QtQuick
import Kit

PopupFrame {
    title: "آتیش رو روشن نگه دار!"
    tone: Theme.winStreak
    hero: "win_streak/brazier"
    heroSize: 480

    Paragraph { text: "با هر سه برد پشت سر هم سکه می‌گیری؛ هرچی جلوتر بری، جایزه بزرگ‌تر می‌شه!" }
    WinStreakSteps { objectName: "winStreakSection" }
    Paragraph { text: "اگه ببازی، شمارش از اول شروع می‌شه."; size: Theme.small; color: Theme.softInk }
    Button { objectName: "playButton"; textName: "levelText"; pulse: true }
}
