import Kit

RailButton {
    property bool prizeWaits: false

    objectName: "referralButton"
    icon: "gifts/invitation"
    textName: "progressText"
    badge: prizeWaits ? "!" : ""
    badgeName: "exclamationMark"
    tone: Theme.referral
}
