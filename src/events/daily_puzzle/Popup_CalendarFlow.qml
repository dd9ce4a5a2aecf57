import QtQuick
import Kit

FlowFrame {
    title: "پازل روزانه"
    tone: Theme.dailyPuzzle
    note: "روزهای جامونده با دیدن یک تبلیغ باز می‌شن"

    FlowStep { name: "daily_puzzle/calendar"; text: "هر روز یک پازل تازه توی تقویم منتظرته" }
    FlowStep { name: "ui/hourglass"; text: "قبل از تموم شدن وقت حلش کن" }
    FlowStep { name: "rewards/chest_open"; text: "روزهای بیشتری رو ببر تا صندوق‌های ماه باز بشن" }
}
