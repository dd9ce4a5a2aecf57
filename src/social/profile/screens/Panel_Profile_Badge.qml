import QtQuick
import Kit

/// A badge and how often it was earned; grey until the first time.
RowCard {
    id: root
    property int count: 0
    property alias picture: picture.name
    property alias title: title.text
    property alias caption: caption.text

    width: 1000
    height: 180
    tone: count > 0 ? Theme.saffron : Theme.cream
    trailing: Badge { objectName: "statCount"; size: 84; text: root.count; tone: root.count > 0 ? Theme.orange : Theme.grey }

    Icon { id: picture; size: 146; grey: root.count > 0 ? 0 : 1 }
    Column {
        RtlLabel { id: title; width: 660; horizontalAlignment: Text.AlignRight }
        RtlLabel { id: caption; width: 660; size: 32; color: Theme.softInk; horizontalAlignment: Text.AlignRight }
    }
}
