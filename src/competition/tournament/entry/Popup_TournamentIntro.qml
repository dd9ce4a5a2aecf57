import QtQuick
import Kit

TournamentNoticeFrame {
    title: "تورنمنت جایزه نقدی"
    hero: "tournament/cup"

    Paragraph { text: "ماموریت‌ها رو انجام بده، امتیاز جمع کن\nو بین ده نفر اول باش!" }
    Well {
        height: 250

        HStack {
            anchors.centerIn: parent
            spacing: 10

            RewardTile { bare: true; size: 180; name: "rewards/key"; text: "کلید" }
            Icon { name: "ui/arrow_left"; size: 64; tint: Theme.softInk }
            RewardTile { bare: true; size: 180; name: "rewards/chest_purple_open"; text: "صندوق" }
            Icon { name: "ui/arrow_left"; size: 64; tint: Theme.softInk }
            RewardTile { bare: true; size: 180; name: "tournament/cash"; text: "جایزه نقدی" }
        }
    }
    CountdownPill { textName: "timerText"; width: 400; height: 76 }
    Button { objectName: "okButton"; text: "بزن بریم!"; pulse: true }
}
