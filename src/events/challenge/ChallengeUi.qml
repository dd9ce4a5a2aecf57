import Kit

RailButton {
    property bool prizeWaits: false

    objectName: "challengeButton"
    icon: "challenge/target"
    textName: "timer"
    badge: prizeWaits ? "!" : ""
    tone: Theme.challenge
}
