import QtQuick
import Kit

RtlLabel {
    objectName: "countOfBuyOfferAllowedText"
    color: Theme.softInk
}
