import QtQuick
import Kit

PopupFrame {
    title: "خوش برگشتی!"
    tone: Theme.welcomeBack
    hero: "welcome_back/bundle"
    heroSize: 460

    HStack {
        spacing: 16

        Icon { name: "characters/nelka_face"; size: 190 }
        Paragraph { width: 560; text: "دلم برات یه ذره شده بود! این بقچه رو برای تو کنار گذاشتم." }
    }
    RewardWell { cellSize: 160 }
    CountdownPill { objectName: "timerText"; tone: Theme.welcomeBack }
    Button { objectName: "claimButton"; text: "دریافت"; pulse: true }
}
