import QtQuick
import Kit

PopupFrame {
    title: "یه جواهر تازه!"
    tone: Theme.purple
    bare: true
    closable: false
    closeWithBackButton: false
    spacing: 50

    GemCard { objectName: "card"; k: 1.4; enabled: false }
    Button { objectName: "claimButton"; text: "دریافت"; pulse: true }
}
