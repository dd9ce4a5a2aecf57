import QtQuick
import Kit

/// Every small control of the kit on one panel.
PanelFrame {
    title: "جعبه‌ی ابزار"
    decorations: CurrencyPill { x: 24; y: 30; width: 250; text: "1250"; plus: true }

    VStack {
        y: Theme.gap
        width: parent.width
        spacing: 22

        TabBar {
            TabButton { text: "هفتگی"; checked: true }
            TabButton { text: "ماهانه" }
            TabButton { text: "همیشگی" }
        }
        HStack {
            RailButton { icon: "rewards/trophy"; tone: Theme.seasonPass; text: "12:30:04:02"; badge: "3" }
            RailButton { icon: "rewards/chest_red"; text: "دریافت"; badge: "!" }
            RailButton { icon: "ui/calendar"; text: "مرحله 25"; locked: true }
            RailButton { icon: "ui/shop"; tone: Theme.offer }
            Sticker { text: "50٪ تخفیف" }
        }
        HStack {
            Button { text: "ادامه"; price: "900" }
            Button { width: 430; text: "رایگان"; icon: "ui/ad"; tone: Theme.saffron }
        }
        HStack {
            spacing: 14
            SmallButton { text: "عضویت"; tone: Theme.blue }
            SmallButton { text: "دریافت"; interactable: false }
            IconButton { icon: "ui/gear"; tone: Theme.purple; round: false }
            IconButton { icon: "ui/share"; tone: Theme.orange }
            InfoButton {}
        }
        HStack {
            spacing: 70
            ProgressBar { width: 540; value: 0.6; text: "5/3"; icon: "rewards/golden_tile"; prize: "rewards/gift_red" }
            CountdownPill { text: "09:41:05:02" }
        }
        RowCard {
            trailing: [Badge { text: "12" }, Toggle { checked: true }]

            RankMark { text: "1" }
            Avatar { size: 124 }
            RtlLabel { text: "شیرین بانو" }
            Tag { text: "سرگروه" }
        }
        HStack {
            TextField { width: 760; placeholder: "اسم گروه را بنویس" }
            Toggle {}
        }
        HStack {
            RewardTile { name: "rewards/coins_2"; text: "500" }
            RewardTile { name: "rewards/infinite_energy"; text: "30 دقیقه"; tone: Theme.rose }
            RewardTile { name: "rewards/undo"; text: "2"; claimed: true; tone: Theme.green }
            RewardTile { name: "rewards/magnet"; text: "1"; locked: true; tone: Theme.cream }
        }
        HStack {
            Tooltip { text: "با بردن هر مرحله یک جام می‌گیری و به صندوق نزدیک‌تر می‌شوی"; pointsUp: true }
            CurrencyPill { icon: "rewards/heart"; count: "4"; text: "12:08" }
            Spinner { size: 100 }
        }
    }
}
