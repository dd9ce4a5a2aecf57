import QtQuick
import Kit

PopupFrame {
    title: "تنظیمات"

    HStack {
        spacing: Theme.gap

        SoundSwitch { switchName: "musicSwitch"; text: "موسیقی"; icon: "ui/music" }
        SoundSwitch { switchName: "sfxSwitch"; text: "صدا"; icon: "ui/sound" }
    }
    VStack {
        objectName: "autoSaveSection"
        width: parent.width

        Well {
            objectName: "autoSaveRow"
            height: 260

            RtlLabel { x: 30; y: 26; width: parent.width - 60; text: "پیشرفتت رو برای همیشه نگه دار!" }
            Button {
                objectName: "autoSaveButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 104
                height: 128
                text: "ذخیره خودکار"
                icon: "ui/check"
            }
        }
        Well {
            objectName: "autoSaveNote"
            height: 160

            Icon { objectName: "autoSaveIcon"; x: parent.width - 130; y: 30; size: 104 }
            Label { objectName: "autoSaveText"; x: 24; y: 4; width: 616; height: parent.height; size: 38; wrap: true }
        }
    }
    Divider {}
    HStack {
        spacing: Theme.gap

        Button { objectName: "inviteButton"; width: 376; height: 132; text: "دعوت"; icon: "ui/people"; tone: Theme.purple }
        Button { objectName: "giftCodeButton"; width: 376; height: 132; text: "کد هدیه"; icon: "rewards/gift_red"; tone: Theme.saffron }
    }
    Button {
        objectName: "instagramButton"
        visible: false
        width: parent.width
        height: 132
        text: "اینستاگرام نلکا"
        tone: Theme.rose

        Rotate { x: 44; y: 14; width: 92; height: 92; Icon { name: "rewards/coin"; size: 92 } }
    }
    Button { objectName: "supportButton"; width: parent.width; height: 132; text: "پشتیبانی"; icon: "ui/mail"; tone: Theme.blue }
    Label { objectName: "versionText"; size: Theme.small; color: Theme.softInk }
}
