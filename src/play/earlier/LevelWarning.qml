import QtQuick
import Kit

PopupFrame {
    id: root

    /// "WinStreak", "GoldenTile" or "Heart".
    property string panel: "Heart"
    property bool offersContinue: false

    title: "مطمئنی؟"
    hero: "characters/nelka_sad"
    closable: !offersContinue
    closeWithBackButton: closable

    Well {
        height: 290

        WinStreakSteps { objectName: "winStreakSection"; opacity: root.panel === "WinStreak" ? 1 : 0 }
        RewardTile {
            anchors.centerIn: parent
            visible: root.panel === "GoldenTile"
            bare: true
            name: "rewards/golden_tile"
            textName: "goldenTileCounter"
        }
        Icon { anchors.centerIn: parent; visible: root.panel === "Heart"; name: "ui/broken_heart"; size: 210 }
    }
    Paragraph {
        objectName: "warningText"
        color: Theme.bad
        text: ({
            WinStreak: "بردهای پیاپی‌ات رو از دست میدی!",
            GoldenTile: "کاشی‌های طلایی‌ات رو از دست میدی!",
            Heart: "یکی از قلب‌هاتو از دست میدی!"
        })[root.panel]
    }
    Button { objectName: "payButton"; visible: root.offersContinue; text: "ادامه"; priceName: "panelCoinCount" }
    Button { objectName: "nextButton"; text: "خروج"; tone: Theme.pomegranate }
    Item { objectName: "tavoPassSlot"; visible: false }
}
