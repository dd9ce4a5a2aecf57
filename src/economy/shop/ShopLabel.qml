import QtQuick
import Kit

/// The ribbon of a ShopItemLabel. None, and a number that we do not know, show nothing.
Tag {
    property int label

    visible: text !== ""
    text: ["", "پیشنهاد ویژه", "پرطرفدار", "حراج", "بهترین خرید"][label] ?? ""
    tone: [Theme.orange, Theme.purple, Theme.blue, Theme.pomegranate, Theme.green][label] ?? Theme.orange
}
