import QtQuick
import Kit

/// The four buttons of a pay-what-you-like offer, the cheapest first.
Grid {
    columns: 2
    spacing: Theme.gap
    layoutDirection: Qt.RightToLeft

    Repeater {
        model: [Theme.green, Theme.turquoise, Theme.blue, Theme.purple]

        Button { objectName: "priceButton"; width: 400; height: 140; size: 50; tone: modelData }
    }
}
