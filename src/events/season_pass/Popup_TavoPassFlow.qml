import QtQuick
import Kit

FlowFrame {
    title: "مسیر طلایی"
    tone: Theme.seasonPass
    note: "هر شنبه یک دور تازه شروع می‌شه"

    FlowStep { name: "season_pass/egg"; text: "هر مرحله سه تا تخم‌مرغ داره؛ هر بار که ببازی یکی کم می‌شه" }
    FlowStep { name: "rewards/chest_purple_open"; text: "با تخم‌مرغ‌ها توی مسیر جلو برو و جایزه‌ها رو باز کن" }
    FlowStep { name: "season_pass/ticket_premium"; text: "با اشتراک طلایی یا ویژه، جایزه‌های خیلی بیشتری بگیر" }
}
