import QtQuick
import Kit

PopupFrame {
    id: root

    property bool isLeader: false

    title: "خروج از گروه"
    tone: Theme.pomegranate
    ribbonTone: Theme.lapis

    Showcase {
        tone: Theme.lapis

        Icon { x: 110; y: 50; name: "clans/door"; size: 270 }
        Icon { x: 350; y: 22; width: 246; height: 328; name: "characters/nelka_sad" }
    }
    Paragraph { text: "مطمئنی می‌خوای از گروه بری؟"; size: Theme.large }
    InfoRow {
        objectName: "leaderWarning"
        visible: root.isLeader
        tone: Theme.pomegranate
        name: "ui/crown"
        text: "تو مدیر گروهی! اگه بری، گروه برای همه‌ی اعضا پاک می‌شه."
    }
    HStack {
        Button { objectName: "cancelButton"; width: 370; height: 140; text: "می‌مونم" }
        Button {
            objectName: "confirmButton"
            width: 370
            height: 140
            text: root.isLeader ? "حذف گروه" : "خروج"
            tone: Theme.pomegranate
        }
    }
}
