import QtQuick
import Kit

TournamentNoticeFrame {
    title: "پایان تورنمنت"
    ribbonTone: Theme.purple
    hero: "tournament/podium"

    CountdownPill { textName: "timerText" }
    Paragraph { text: "خسته نباشی! رقابت این دوره تموم شد." }
    InfoRow { name: "ui/megaphone"; text: "اسم برنده‌ها رو در صفحه‌ی اینستاگرام نلکا اعلام می‌کنیم." }
    Button { objectName: "okButton"; text: "دیدن برنده‌ها" }
}
