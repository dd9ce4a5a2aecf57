import QtQuick
import Kit

RailButton {
    textName: "timerText"
    tone: Theme.offer
}
