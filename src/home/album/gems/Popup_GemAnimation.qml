import QtQuick
import Engine
import Kit

Item {
    property real closeDelay: 0

    anchors.fill: parent

    Dimmer { objectName: "background"; opacity: 0 }
    GemCard { objectName: "card"; visible: false; k: 1.5 }
    TouchArea { objectName: "popupButton"; anchors.fill: parent; interactable: false }
}
