import QtQuick
import Kit

/// Tells what clans are good for while the page is closed, and why it is.
VStack {
    property alias picture: picture.name
    property alias text: reason.text

    anchors.centerIn: parent
    width: 900

    ClanParade {}
    Card {
        width: parent.width
        height: 190
        tone: Theme.saffron

        HStack {
            anchors { centerIn: parent; verticalCenterOffset: -5 }

            Icon { id: picture; size: 120 }
            RtlLabel { id: reason; size: 48 }
        }
    }
    InfoRow {
        width: parent.width
        tone: Theme.clan
        name: "clans/handshake"
        text: "عضو یک گروه شو یا گروه خودت رو بساز"
    }
    InfoRow { width: parent.width; tone: Theme.clan; name: "emojis/party"; text: "با هم‌گروهی‌هات گپ بزن" }
    InfoRow { width: parent.width; tone: Theme.clan; name: "rewards/heart"; text: "جان رایگان بگیر؛ جان بده و سکه ببر" }
}
