import QtQuick
import Kit

CurrencyPill {
    implicitWidth: 310
    icon: "rewards/heart"
    iconName: "heartIcon"
    countName: "lifeAmountText"
    textName: "heartTimerText"

    Badge { objectName: "freeLivesBadge"; x: parent.width - width * 0.7; y: -6; size: 48; tone: Theme.green }
}
