import QtQuick
import Kit

TournamentNoticeFrame {
    title: "تورنمنت بعدی"
    ribbonTone: Theme.turquoise
    hero: "ui/hourglass"
    heroSize: 340

    Showcase { tone: Theme.tournament; name: "tournament/cup"; height: 400 }
    Paragraph { text: "آماده باش!\nرقابت جایزه نقدی به‌زودی شروع می‌شه." }
    CountdownPill { textName: "timerText"; width: 440; height: 88 }
    Button { objectName: "okButton"; text: "باشه" }
}
