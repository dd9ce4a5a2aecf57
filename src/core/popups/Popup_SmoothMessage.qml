import QtQuick
import Kit

ToastFrame {
    textName: "text"
    closeWithBackButton: true
}
