import QtQuick
import Kit

PopupFrame {
    id: root

    property int stage: 0

    title: "حباب جایزه"
    tone: Theme.blue

    Paragraph { text: "پشت سر هم ببر تا مرحله‌ی بعد رو با کمک‌های رایگان شروع کنی!" }
    Well {
        height: 380
        tone: Theme.blue

        HStack {
            anchors.centerIn: parent
            spacing: 16

            Repeater {
                model: ["یک برد", "دو برد", "سه برد"]

                VStack {
                    spacing: 14

                    StreakBubble {
                        stage: index + 1
                        size: 232

                        Icon {
                            objectName: "checkActiveBubble"
                            visible: root.stage === index + 1
                            x: 156; y: 160
                            name: "ui/done"
                            size: 84
                        }
                    }
                    Title { text: modelData; size: 46; tone: Theme.blue }
                }
            }
        }
    }
    Paragraph { text: "اگه ببازی، حباب می‌ترکه."; color: Theme.bad }
    Button { objectName: "okButton"; text: "فهمیدم" }
}
