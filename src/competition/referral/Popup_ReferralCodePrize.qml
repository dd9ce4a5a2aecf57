import QtQuick
import Kit

PopupFrame {
    title: "جایزه‌ی دوستی"
    hero: "rewards/gift_purple"
    tone: Theme.referral
    closable: false

    Paragraph { text: "بازی با دوستا شیرین‌تره! این جایزه مال توئه." }
    RewardWell {}
    Button { objectName: "okButton"; text: "دریافت"; pulse: true }
}
