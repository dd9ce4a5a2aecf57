import QtQuick
import Engine
import Kit

PopupFrame {
    id: root

    property int streak: 0
    property int target: 0
    readonly property bool won: streak >= target

    title: "چالش یک‌روزه"
    hero: "challenge/target"
    heroSize: 420
    tone: Theme.challenge

    Paragraph { text: root.won ? "آفرین، زدی وسط هدف! این جایزه مال توئه." : "تا آخر امروز " + root.target + " مرحله رو پشت سر هم ببر. اگه ببازی، شمارش از اول شروع می‌شه!" }
    Item {
        width: root.contentWidth
        height: 124

        ProgressBar {
            anchors.centerIn: parent
            width: parent.width - 110; height: 36
            value: (root.streak - 1) / Math.max(1, root.target - 1)
            trackTone: Theme.challenge
        }
        HStack {
            anchors.centerIn: parent
            spacing: 24

            Repeater {
                model: root.target

                Slab {
                    id: step

                    width: 108; height: 114; radius: 54
                    tone: index < root.streak ? Theme.green : index === root.streak ? Theme.saffron : Theme.cream

                    Icon { objectName: "wonStep"; visible: index < root.streak; x: 22; y: 20; size: 64; name: "ui/check" }
                    Title {
                        visible: index >= root.streak
                        anchors { centerIn: parent; verticalCenterOffset: -3 }
                        text: index + 1
                        tone: step.tone
                    }
                }
            }
        }
    }
    BlackBgRewardPack {}
    CountdownPill { textName: "timer"; tone: Theme.challenge; width: 380 }
    Button { objectName: "claimButton"; textName: "buttonText"; pulse: true }
}
