import QtQuick
import Kit

PopupFrame {
    title: "نشان گروه"
    tone: Theme.lapis
    ribbonTone: Theme.pomegranate

    ScrollList { objectName: "choices"; width: parent.width; height: 1040; columns: 3; padding: 12 }
}
