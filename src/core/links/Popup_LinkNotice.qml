import QtQuick
import Kit

ToastFrame {
    textName: "message"
    detailName: "address"
    icon: "ui/copy"
    tone: Theme.turquoise
    closeWithBackButton: true
}
