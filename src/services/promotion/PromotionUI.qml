import QtQuick
import Kit

RailButton {
    objectName: "promotionButton"
    icon: "promotion/television"
    iconName: "coinAdSection"
    textName: "timer"
    tone: Theme.green

    Icon { objectName: "sponsorIcon"; x: 36; y: 22; size: 108 }
}
