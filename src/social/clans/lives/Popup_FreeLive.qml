import QtQuick
import Kit

PopupFrame {
    id: root

    property bool isEmpty: false

    title: "جان‌های رایگان"
    hero: "clans/gift_heart"
    heroSize: 320
    tone: Theme.rose
    ribbonTone: Theme.turquoise

    HStack {
        visible: !root.isEmpty

        RtlLabel { text: "هدیه‌های هم‌گروهی‌هات" }
        Tag { objectName: "helpNumber"; height: 84; icon: "rewards/heart"; tone: Theme.lapis }
    }
    Well {
        height: root.isEmpty ? 520 : 620

        ScrollList {
            objectName: "freeLiveContent"
            anchors { fill: parent; topMargin: 10; bottomMargin: 4 }
            spacing: 10
            padding: 10
        }
        // Made once the last gift is used, or at once when there is none.
        Loader {
            active: root.isEmpty
            anchors.centerIn: parent
            sourceComponent: Notice {
                objectName: "noFreeLives"
                width: 680
                overPaper: true
                picture: "characters/nelka_think"
                text: "فعلاً جان رایگانی نداری.\nاز هم‌گروهی‌هات جان بخواه!"
            }
        }
        Spinner { objectName: "loading"; visible: false; anchors.centerIn: parent }
    }
    Paragraph { text: "جان‌های هدیه تاریخ انقضا ندارن"; size: Theme.tiny; color: Theme.softInk }
}
