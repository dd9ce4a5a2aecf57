import QtQuick
import Kit

PopupFrame {
    tone: Theme.dailyPuzzle
    titleName: "levelText"
    hero: "characters/nelka_think"
    heroSize: 440

    Showcase { name: "daily_puzzle/sprout"; height: 300 }
    Paragraph { text: "گل این روز هنوز باز نشده!" }
    Button { objectName: "retryButton"; text: "تلاش دوباره"; icon: "ui/retry"; width: 600; pulse: true }
    SmallButton { objectName: "calendarButton"; text: "برگشت به تقویم"; width: 460; tone: Theme.blue }
}
