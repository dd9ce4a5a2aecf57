import QtQuick
import Kit

PopupFrame {
    title: "اینستاگرام"
    hero: "home/camera"
    tone: Theme.rose

    RtlLabel { objectName: "headerText"; text: "صفحه‌ی نلکا رو دیدی؟"; size: Theme.large; font.weight: Font.Black }
    Paragraph { objectName: "buttonInfoText"; text: "به صفحه‌ی ما سر بزن، از خبرهای تازه باخبر شو و جایزه بگیر!" }
    RewardWell { objectName: "rewardSection"; visible: false }
    Button { objectName: "mainButton"; textName: "buttonText"; text: "بزن بریم"; pulse: true }
}
