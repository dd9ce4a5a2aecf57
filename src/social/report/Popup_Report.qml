import QtQuick
import Kit

PopupFrame {
    title: "گزارش بازیکن"
    hero: "ui/megaphone"
    heroSize: 280
    tone: Theme.orange
    ribbonTone: Theme.pomegranate

    Paragraph { text: "رفتار یا اسم نامناسبی دیدی؟\nبه ما بگو تا بررسی کنیم." }
    TextField { objectName: "reason"; placeholder: "دلیل گزارش" }
    TextField { objectName: "explanation"; height: 300; wrap: true; placeholder: "توضیح بیشتر (اختیاری)" }
    Button { objectName: "confirmReport"; text: "ارسال گزارش"; icon: "ui/send" }
}
