import QtQuick
import Kit

VStack {
    id: root

    property bool isPublic: true

    component Term: Well {
        default property alias controls: row.data
        property alias title: title.text
        property alias hint: hint.text

        width: parent.width
        height: 150

        RtlLabel { id: title; anchors { right: parent.right; rightMargin: 30 } y: 18 }
        RtlLabel { id: hint; anchors.right: title.right; y: 84; size: Theme.tiny; color: Theme.softInk }
        HStack { id: row; x: 16; y: 18; spacing: 0 }
    }

    width: 780
    spacing: 18

    Term {
        title: "نوع گروه"
        hint: root.isPublic ? "ورود برای همه آزاده" : "ورود با اجازه‌ی مدیر"

        SmallButton {
            objectName: "typeButton"
            width: 370
            textName: "statusText"
            icon: root.isPublic ? "ui/people" : "ui/lock"
            tone: root.isPublic ? Theme.turquoise : Theme.purple
        }
    }
    Term {
        title: "حداقل مرحله"
        hint: "برای عضو شدن"

        IconButton { objectName: "increaseButton"; icon: "ui/plus"; size: 100; tone: Theme.blue }
        Label { objectName: "levelText"; width: 130; size: Theme.large }
        IconButton { objectName: "decreaseButton"; icon: "ui/minus"; size: 100; tone: Theme.blue }
    }
}
