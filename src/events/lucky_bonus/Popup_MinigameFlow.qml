import QtQuick
import Kit

FlowFrame {
    title: "جایزه شانسی"
    tone: Theme.luckyBonus
    note: "نردبان جایزه‌ها هر ۲۴ ساعت از نو شروع می‌شه"

    FlowStep {
        text: "روی کاشی‌های پوشیده بزن تا شکلشون رو ببینی"

        TileView { x: 70; y: 62; width: 160; height: 160; rotation: -8; body: "lucky_bonus/tile_back"; face: "lucky_bonus/cover" }
    }
    FlowStep {
        text: "سه تا سه تا جور می‌شن؛ اگه کاشی توی خونه‌ی قرمز بمونه می‌بازی"

        Repeater {
            model: 3

            TileView { x: 38 + 60 * index; y: index === 1 ? 74 : 104; width: 104; height: 104; rotation: 14 * (index - 1); face: "lucky_bonus/clover" }
        }
    }
    FlowStep { name: "rewards/chest_open"; text: "با هر برد جایزه بگیر و بالاتر برو" }
}
