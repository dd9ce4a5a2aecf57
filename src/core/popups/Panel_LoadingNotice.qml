import QtQuick
import Kit

PopupFrame {
    title: "کمی صبر کن"
    hero: "ui/hourglass"
    heroSize: 300
    closeWithBackButton: false

    Spinner {}
    Paragraph { objectName: "text"; size: 46 }
    Button { objectName: "okButton"; text: "باشه" }
}
