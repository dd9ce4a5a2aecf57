import QtQuick
import Kit

PopupFrame {
    title: "آلبوم جواهرها"
    hero: "gems/ruby"
    tone: Theme.purple

    InfoRow { name: "ui/star"; text: "هر چند مرحله، یه جواهر برای خودش داره." }
    InfoRow { name: "gems/turquoise"; text: "همه‌ی اون مرحله‌ها رو ببر تا جواهرش مال تو بشه." }
    InfoRow { name: "rewards/coins_3"; text: "بعد به آلبوم سر بزن و سکه‌هاش رو بگیر!" }
    Button { objectName: "okButton"; text: "فهمیدم" }
}
