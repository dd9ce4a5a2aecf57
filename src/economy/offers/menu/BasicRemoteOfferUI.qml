import QtQuick
import Kit

RailButton {
    objectName: "remoteOfferButton"
    icon: "rewards/gift_red"
    tone: Theme.lapis
}
