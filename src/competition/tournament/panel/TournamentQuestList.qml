import QtQuick
import Kit

Item {
    VStack {
        objectName: "allDoneNotice"
        visible: false
        anchors.centerIn: parent
        width: 860

        Hero { name: "rewards/key"; size: 300 }
        Title { text: "همه‌ی کلیدها رو گرفتی!"; size: Theme.heading; tone: Theme.tournament; lowerColor: Theme.gold }
        Title {
            text: "صندوق‌ها رو باز کن تا ماموریت‌های تازه بیان."
            width: 860
            size: Theme.body
            tone: Theme.tournament
        }
    }
}
