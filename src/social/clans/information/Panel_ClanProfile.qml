import QtQuick
import Kit

PopupFrame {
    title: "بازیکن"
    hero: "clans/handshake"
    heroSize: 300
    tone: Theme.clan

    RtlLabel { objectName: "profileName"; width: parent.width; size: Theme.heading }
    Divider {}
    ClanOfPlayer { objectName: "groupInfoPanel" }
}
