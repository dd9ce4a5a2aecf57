import QtQuick
import Kit

PopupFrame {
    title: "کاشی‌های طلایی"
    tone: Theme.goldenTile

    Showcase {
        height: 380
        tone: Theme.lapis
        name: "rewards/golden_tile"

        Icon { x: 60; y: 150; size: 160; rotation: -14; name: "rewards/coins_3" }
        Icon { x: 566; y: 150; size: 150; rotation: 12; name: "rewards/infinite_energy" }
    }
    InfoRow { name: "rewards/golden_tile"; text: "توی مرحله‌ها کاشی‌های طلایی رو جمع کن و مرحله رو ببر" }
    InfoRow { name: "rewards/gift_red"; text: "هر بار که نوار پر بشه یک جایزه می‌گیری" }
    InfoRow { name: "ui/clock"; text: "جایزه‌ها هر دو روز از نو شروع می‌شن" }
    Button { objectName: "playButton"; textName: "playButtonText"; pulse: true }
}
