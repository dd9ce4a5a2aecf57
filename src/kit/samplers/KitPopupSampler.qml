import QtQuick
import Kit

/// A typical popup made of the kit.
PopupFrame {
    title: "جایزه‌ی امروز"
    hero: "rewards/chest_red_open"

    Paragraph { text: "آفرین! این صندوق مال توست. فردا هم سر بزن تا جایزه‌ی بزرگ‌تری بگیری." }
    Well {
        HStack {
            anchors.centerIn: parent
            RewardTile { name: "rewards/coins_3"; text: "1000"; bare: true }
            RewardTile { name: "rewards/lt_shuffle"; text: "2 ساعت"; bare: true }
            RewardTile { name: "rewards/kite"; text: "3"; bare: true }
        }
    }
    Divider {}
    CountdownPill { text: "09:41:05" }
    Button { text: "دریافت"; pulse: true }
}
