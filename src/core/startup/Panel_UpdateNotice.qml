import QtQuick
import Kit

PopupFrame {
    title: "نسخه‌ی تازه"
    hero: "rewards/gift_purple"
    tone: Theme.purple

    Paragraph {
        objectName: "updateText"
        size: 46
        text: "نسخه‌ی تازه‌ی نلکا رسید!\nبازی رو به‌روز کن\nتا چیزهای تازه رو از دست ندی."
    }
    Paragraph {
        objectName: "forceUpdateText"
        size: 46
        text: "این نسخه دیگه قدیمی شده.\nبرای ادامه‌ی بازی، نلکا رو به‌روز کن. پیشرفتت سر جاش می‌مونه!"
    }
    Button { objectName: "storeButton"; width: 600; text: "به‌روزرسانی"; icon: "ui/download"; pulse: true }
}
