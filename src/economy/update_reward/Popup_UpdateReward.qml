import QtQuick
import Kit

PopupFrame {
    title: "هدیه‌ی به‌روزرسانی"
    hero: "rewards/gift_red"
    closable: false

    Paragraph { text: "ممنون که بازی رو به‌روز کردی!\nاین هدیه‌ها مال توئه." }
    RewardWell { cellSize: 165 }
    Button { objectName: "claimButton"; text: "دریافت"; pulse: true }
}
