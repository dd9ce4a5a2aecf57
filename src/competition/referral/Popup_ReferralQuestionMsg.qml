import QtQuick
import Kit

PopupFrame {
    title: "کد معرف داری؟"
    hero: "gifts/handshake"
    tone: Theme.referral
    closable: false

    Paragraph { text: "اگه دوستی تو رو به نلکا دعوت کرده، کدش رو وارد کن و جایزه بگیر!" }
    HStack {
        Button { objectName: "yesButton"; width: 376; text: "آره، دارم" }
        Button { objectName: "noButton"; width: 376; text: "نه"; tone: Theme.blue }
    }
}
