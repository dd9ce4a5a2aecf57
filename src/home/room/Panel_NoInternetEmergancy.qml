import QtQuick
import Kit

PopupFrame {
    visible: false
    title: "اتاقت نرسیده!"
    hero: "ui/offline"
    closable: false

    Paragraph {
        text: "برای گرفتن اتاقت به اینترنت نیاز داریم. اینترنت گوشیت رو روشن کن و کمی صبر کن، یا بازی رو از اول باز کن."
    }
    Spinner { size: 110 }
    Button { objectName: "quitButton"; text: "خروج از بازی"; tone: Theme.pomegranate }
}
