import QtQuick
import Kit

FlowFrame {
    title: "رقابت ماهی قرمز"
    tone: Theme.fishRace
    note: "حواست به زمان باشه؛ رقیب‌ها منتظر نمی‌مونن!"

    FlowStep { name: "fish_race/goldfish"; text: "با هر مرحله‌ای که می‌بری، ماهی‌ات یک قدم جلو می‌ره" }
    FlowStep { name: "flow/finish"; text: "زودتر از چهار رقیبت ده مرحله رو ببر" }
    FlowStep { name: "rewards/chest_blue_open"; text: "سه نفر اول جایزه می‌گیرن" }
}
