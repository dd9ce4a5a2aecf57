import QtQuick
import Kit

PopupFrame {
    title: "ذخیره کنم؟"
    hero: "characters/nelka_think"
    heroSize: 480
    tone: Theme.profile
    closeName: "stayButton"

    Paragraph { text: "ظاهر تازه‌ات هنوز ذخیره نشده." }
    HStack {
        Button { objectName: "saveButton"; width: 370; text: "ذخیره" }
        Button { objectName: "skipButton"; width: 370; text: "بی‌خیال"; tone: Theme.pomegranate }
    }
}
