import QtQuick
import Kit

/// One paid pass: its ticket, what it gives, and its buy button. It is narrow when two stand side by side.
Card {
    id: root
    property bool premium: false
    readonly property bool narrow: width < 600
    readonly property var goldPerks: [
        ["rewards/chest", "جایزه‌های طلایی"], ["rewards/heart", "۸ جان به جای ۵"],
        ["ui/rosette", "قاب طلایی پروفایل"]]
    readonly property var premiumPerks: [
        ["rewards/chest_purple", "جایزه‌های طلایی و ویژه"], ["rewards/heart", "۸ جان به جای ۵"],
        ["ui/crown", "قاب ویژه‌ی پروفایل"], ["ui/clock", "هر ۲۰ دقیقه یک جان"], ["rewards/coins_6", "گنجینه‌ی سکه"]]

    implicitWidth: 780
    implicitHeight: column.height + 230
    tone: premium ? Theme.seasonPass : Theme.saffron

    VStack {
        id: column
        x: 20; y: 14; width: parent.width - 40
        spacing: 8

        Grid {
            columns: root.narrow ? 1 : 2
            layoutDirection: Qt.RightToLeft
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter
            columnSpacing: Theme.gap
            rowSpacing: -24

            Icon { name: root.premium ? "season_pass/ticket_premium" : "season_pass/ticket_gold"; size: 200 }
            Title {
                text: root.premium ? "اشتراک ویژه" : "اشتراک طلایی"
                size: root.narrow ? Theme.large : Theme.heading
                tone: root.tone
            }
        }
        Repeater {
            // Beside the premium pass, the golden one shows in grey what it lacks.
            model: root.premium ? root.premiumPerks : root.goldPerks.concat(root.narrow ? root.premiumPerks.slice(3) : [])

            HStack {
                readonly property bool isLacking: !root.premium && index >= root.goldPerks.length
                opacity: isLacking ? 0.35 : 1
                spacing: root.narrow ? 10 : Theme.gap

                Icon { name: modelData[0]; size: root.narrow ? 68 : 88; grey: parent.isLacking }
                RtlLabel {
                    width: root.narrow ? 290 : 440
                    text: modelData[1]
                    font.strikeout: parent.isLacking
                    size: root.narrow ? Theme.small : Theme.body
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
    }
    Button {
        objectName: root.premium ? "premiumButton" : "normalButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 46 }
        width: Math.min(560, parent.width - 44)
        height: 136
        tone: Theme.saffron
        pulse: root.premium || !root.narrow
    }
}
