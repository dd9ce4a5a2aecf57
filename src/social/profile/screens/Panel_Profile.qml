import QtQuick
import Kit

PanelFrame {
    id: root
    property bool isSelf: true

    title: "پروفایل"
    tone: Theme.profile
    banner: "backgrounds/bg_01"
    headerHeight: height - details.height - 70
    decorations: [
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150 + (root.headerHeight - 820) * 0.55
            width: 1080

            Icon { x: 240; y: -140; size: 600; name: "ui/glow"; tint: Theme.sunlight }
            Avatar { objectName: "avatar"; x: 375; size: 330 }
            Slab {
                x: 770; y: 70; width: 200; height: 206; radius: 100
                tone: Theme.saffron

                Title { objectName: "levelText"; anchors { centerIn: parent; verticalCenterOffset: -6 } width: 160; size: 46; wrap: true; tone: Theme.saffron }
            }
            IconButton { objectName: "editProfileButton"; visible: root.isSelf; x: 135; y: 98; size: 150; icon: "ui/edit"; tone: Theme.green }
            IconButton { objectName: "reportButton"; visible: !root.isSelf; x: 150; y: 112; icon: "leaderboard/flag"; tone: Theme.pomegranate }
            Card {
                x: 230; y: 342; width: 620; height: 120

                RtlLabel { objectName: "profileName"; x: 30; y: 12; width: 560; height: 90; size: 60 }
            }
            ClanOfPlayer { objectName: "groupInfoPanel"; x: 150; y: 470; scale: 0.8 }
        }
    ]

    VStack {
        id: details
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        spacing: 20

        Grid {
            columns: 3
            spacing: 17
            layoutDirection: Qt.RightToLeft

            Panel_Profile_Stat { stat: "first_try_win"; picture: "ui/star"; caption: "برد با اولین تلاش" }
            Panel_Profile_Stat { stat: "decorated_objects"; picture: "ui/tab_room"; caption: "وسایل چیده‌شده" }
            Panel_Profile_Stat { stat: "decorated_rooms"; picture: "ui/tab_home"; caption: "اتاق‌های کامل" }
            Panel_Profile_Stat { stat: "daily_puzzle_level_done"; picture: "daily_puzzle/calendar"; caption: "پازل‌های روزانه" }
            Panel_Profile_Stat { stat: "koi_fish_first_wins"; picture: "profile/fish"; caption: "برد مسابقه‌ی ماهی" }
            Panel_Profile_Stat { stat: "challangeDone"; picture: "challenge/target"; caption: "چالش‌های برده" }
            Panel_Profile_Stat { stat: "leaderboard_records"; picture: "ui/tab_leaderboard"; caption: "سکوی رده‌بندی" }
            Panel_Profile_Stat { stat: "heartHelpsMade"; picture: "clans/gift_heart"; caption: "جان‌های داده" }
            Panel_Profile_Stat { stat: "heartHelpsReceived"; picture: "rewards/heart"; caption: "جان‌های گرفته" }
        }
        Panel_Profile_Badge {
            objectName: "diziBadge"
            visible: root.isSelf
            picture: "offers/dizi"
            title: "نشان دیزی"
            caption: count > 0 ? "ممنون که هوای سازنده‌های نلکا رو داری!" : "سازنده‌های نلکا رو یک دیزی مهمون کن"
        }
        Well {
            visible: root.isSelf
            width: 1000
            height: 120
            tone: Theme.profile

            RtlLabel { x: 850; y: 34; text: "شناسه"; size: Theme.small; color: Theme.sunlight }
            Label { objectName: "userIdText"; x: 130; y: 38; width: 700; size: 30; color: Theme.white }
            IconButton { objectName: "copyButton"; x: 6; y: 3; size: 88; round: false; icon: "ui/copy"; tone: Theme.blue }
        }
    }
}
