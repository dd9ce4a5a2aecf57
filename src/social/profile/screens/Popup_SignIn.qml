import QtQuick
import Kit

PopupFrame {
    id: root
    /// 0 asks for the name, 1 for the avatar.
    property int step: 0
    property string avatar: "characters/nelka_face"

    title: step === 0 ? "اسمت چیه؟" : "عکست رو انتخاب کن"
    hero: step === 0 ? "characters/nelka_wave" : avatar
    heroSize: step === 0 ? 520 : 320
    tone: Theme.profile

    VStack {
        visible: root.step === 0
        width: root.contentWidth

        InfoRow { name: "ui/tab_leaderboard"; text: "رده‌بندی برات باز شد! بقیه تو رو با این اسم می‌شناسن." }
        NameField {}
        Button { objectName: "saveNameButton"; text: "ادامه" }
    }
    VStack {
        visible: root.step === 1

        ProfileChooser { objectName: "chooser" }
        Button { objectName: "saveAvatarButton"; text: "همین خوبه!" }
    }
}
