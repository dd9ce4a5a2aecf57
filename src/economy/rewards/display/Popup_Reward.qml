import QtQuick
import Kit

PopupFrame {
    title: "جایزه‌ی تو"
    hero: "rewards/chest_open"
    closable: false
    closeWithBackButton: false

    Paragraph { objectName: "infoText"; visible: text !== "" }
    RewardWell { perRow: 99 }
    Button { objectName: "claimButton"; text: "دریافت"; pulse: true }
}
