import QtQuick
import Engine
import Kit

PanelFrame {
    id: root
    /// The account's TavoPassType.
    property int kind

    title: "مسیر طلایی"
    tone: Theme.seasonPass
    banner: "banners/season_pass"
    bannerName: "bGImage"
    headerHeight: 580

    decorations: [
        InfoButton { objectName: "infoButton"; x: 28; y: 30 },
        FreePassButton { objectName: "freePassButton"; x: 20; y: 320 },
        CountdownPill { objectName: "timerText"; x: root.width - width - 20; y: 456; width: 310; height: 62; tone: root.tone },
        ProgressBar {
            objectName: "vaultProgressBar"
            visible: false
            x: 280; y: 456; width: 410; height: 62
            textName: "tavoPassProgressText"
            tone: Theme.saffron
            trackTone: root.tone
            icon: "rewards/coin"
        },
        PassCloud { objectName: "cloud"; parent: root }
    ]

    ScrollList {
        objectName: "scrollRect"
        anchors { fill: parent; topMargin: strip.height }
        status: "loading"
        padding: 0
        spacing: 0

        // Each tier stands at the place of its number, so that those out of sight can come after the opening.
        Item { objectName: "tierSection"; width: childrenRect.width }
        // The vault's card closes the list: it is made with the last tiers.
        Loader {
            objectName: "vaultCard"
            active: false
            width: root.width
            height: 380
            sourceComponent: Item {
                Card {
                    anchors.centerIn: parent
                    height: 300
                    tone: Theme.saffron

                    Icon { x: parent.width - 290; y: 10; size: 260; name: "rewards/coins_6" }
                    VStack {
                        x: 36; y: 24; width: 640
                        spacing: 0

                        Title { text: "گنجینه‌ی ویژه"; tone: Theme.saffron }
                        Paragraph {
                            size: Theme.small
                            text: "با اشتراک ویژه، بعد از آخرین پله تخم‌مرغ‌ها گنجینه رو پر از سکه می‌کنن. سکه‌ها رو پایان دور می‌گیری."
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        id: strip
        width: parent.width
        height: 176
        color: root.tone.deep

        ProgressBar {
            objectName: "TierProgress"
            x: 470; y: 54; width: 540; height: 72
            textName: "TierProgressText"
            trackTone: root.tone
            icon: "season_pass/egg"

            Icon {
                x: -80; y: -24; size: 120
                name: "season_pass/gem_done"

                Title { objectName: "tierNumber"; anchors.centerIn: parent; size: 46; tone: Theme.saffron }
            }
        }
        Button {
            id: promoteButton
            objectName: "promoteButton"
            x: 28; y: 24; width: 338; height: 124
            text: root.kind === 0 ? "فعال‌سازی" : "ارتقا به ویژه"
            icon: "season_pass/ticket_premium"
            size: 44
            tone: Theme.saffron
        }
        HStack {
            visible: !promoteButton.visible
            anchors.centerIn: promoteButton
            spacing: 10

            Icon { name: "season_pass/ticket_premium"; size: 120 }
            Title { text: "ویژه فعاله"; size: Theme.body; tone: root.tone; lowerColor: Theme.gold }
        }
        Rectangle { y: parent.height - 6; width: parent.width; height: 6; color: Theme.gold }
    }
}
