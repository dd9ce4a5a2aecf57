import QtQuick
import Kit

PopupFrame {
    title: "الماس"
    hero: "rewards/diamond"
    tone: Theme.blue

    Paragraph { text: "با بردن هر مرحله الماس می‌گیری و با الماس‌ها خونه رو تزیین می‌کنی!" }
    Well {
        height: 220

        HStack {
            anchors.centerIn: parent

            Icon { name: "rewards/trophy"; size: 150 }
            Icon { name: "ui/arrow_left"; size: 64; tint: Theme.softInk }
            Icon { name: "rewards/diamond"; size: 150 }
            Icon { name: "ui/arrow_left"; size: 64; tint: Theme.softInk }
            Icon { name: "ui/tab_room"; size: 150 }
        }
    }
    Button { objectName: "startLevelButton"; textName: "playButtonText"; pulse: true }
}
