import QtQuick
import Kit

Button {
    property bool costs: true

    objectName: "purchaseButton"
    tone: costs ? Theme.saffron : Theme.green
    pulse: true
}
