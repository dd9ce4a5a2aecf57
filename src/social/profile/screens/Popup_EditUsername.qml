import QtQuick
import Kit

PopupFrame {
    id: root
    property int price

    title: "تغییر اسم"
    hero: "profile/pen"
    heroSize: 320
    tone: Theme.profile

    Paragraph { text: root.price > 0 ? "دوست داری چی صدات کنیم؟" : "دوست داری چی صدات کنیم؟\nبار اول رایگانه!" }
    NameField {}
    Button { objectName: "submitButton"; text: "ثبت"; price: root.price > 0 ? root.price : "" }
}
