import QtQuick
import Kit

FlowFrame {
    title: "رده‌بندی"
    tone: Theme.leaderboard
    note: "رده‌بندی هفتگی هر شنبه و رده‌بندی ماهانه اول هر ماه از نو شروع می‌شه."

    FlowStep { name: "rewards/golden_tile"; text: "مرحله‌ها رو ببر و\nکاشی طلایی جمع کن" }
    FlowStep { name: "ui/tab_leaderboard"; text: "هر کاشی طلایی یک امتیازه؛\nاز بقیه جلو بزن" }
    FlowStep { name: "rewards/chest_purple_open"; text: "سه نفر اول هر هفته و هر ماه\nجایزه می‌گیرن" }
}
