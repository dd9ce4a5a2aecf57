import QtQuick
import Kit

FlowFrame {
    title: "بازی شانس"
    tone: Theme.luckyBonus
    note: "نردبان جایزه‌ها هر ۲۴ ساعت از نو شروع می‌شه"

    FlowStep { name: "flow/clover"; text: "روی کاشی‌های پوشیده بزن تا شکلشون رو ببینی" }
    FlowStep { name: "rewards/stash"; text: "سه تا سه تا جورشون کن و نذار جاهای خالی پر بشه" }
    FlowStep { name: "rewards/chest_open"; text: "با هر برد جایزه بگیر و بالاتر برو" }
}
