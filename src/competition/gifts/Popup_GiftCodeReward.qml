import QtQuick
import Kit

PopupFrame {
    title: "هدیه‌ی تو"
    hero: "rewards/chest_red_open"
    tone: Theme.gift
    closable: false

    Paragraph { text: "مبارکت باشه! همه‌ی این‌ها مال توئه." }
    RewardWell { perRow: 99 }
    Button { objectName: "claimButton"; text: "دریافت"; pulse: true }
}
