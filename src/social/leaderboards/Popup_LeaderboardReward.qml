import QtQuick
import Kit

PopupFrame {
    titleName: "headerText"
    hero: "rewards/coins_5"
    tone: Theme.leaderboard

    Showcase {
        tone: Theme.leaderboard

        Avatar { objectName: "avatar"; anchors.centerIn: parent; size: 270 }
        RankMark { objectName: "rank"; x: 470; y: 180; size: 160 }
    }
    RtlLabel { objectName: "profileName"; width: 700; size: Theme.large }
    Paragraph { objectName: "infoText" }
    Button { objectName: "claimButton"; text: "دریافت"; pulse: true }
}
