import QtQuick
import Kit

ToastFrame {
    textName: "messageTXT"
    icon: "ui/megaphone"
    tone: Theme.turquoise
    closeWithBackButton: true
}
