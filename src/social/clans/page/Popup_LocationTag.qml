import QtQuick
import Kit

PopupFrame {
    title: "شهر گروه"
    hero: "clans/dome"
    heroSize: 300
    tone: Theme.blue
    ribbonTone: Theme.orange

    Well {
        height: 880

        ScrollList {
            objectName: "choices"
            anchors { fill: parent; topMargin: 10; bottomMargin: 4 }
            columns: 3
            spacing: 12
            padding: 14
        }
    }
    Paragraph { text: "شهر کنار اسم گروه دیده می‌شه"; size: Theme.tiny; color: Theme.softInk }
}
