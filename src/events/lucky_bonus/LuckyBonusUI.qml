import QtQuick
import Engine
import Kit

RailButton {
    objectName: "luckyBonusButton"
    tone: Theme.luckyBonus
    plateName: "timer_GO"
    textName: "timer_Text"
    badge: "!"
    badgeName: "notificatinIcon"

    Icon { id: clover; x: 32; y: 14; size: 116; name: "lucky_bonus/clover" }
    Clip {
        loops: true
        autoplay: true
        Track { target: clover; property: "rotation"; keys: [0, 0, 5, 0, 5.2, -14, 5.45, 14, 5.7, 0] }
    }
}
