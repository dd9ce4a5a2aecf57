import QtQuick
import Kit

PopupFrame {
    title: "تو برنده شدی!"
    hero: "tournament/cash"
    tone: Theme.tournament
    ribbonTone: Theme.green

    InfoRow { name: "tournament/phone"; text: "شماره‌ی موبایلت رو بنویس تا برای جایزه‌ی نقدی باهات تماس بگیریم." }
    TextField {
        objectName: "inputField"
        placeholder: "۰۹۱۲۳۴۵۶۷۸۹"
        maximumLength: 20
        horizontalAlignment: TextInput.AlignHCenter
    }
    Label { objectName: "ErrorText"; visible: text !== ""; width: 780; color: Theme.bad }
    Button { objectName: "okButton"; text: "ثبت شماره" }
}
