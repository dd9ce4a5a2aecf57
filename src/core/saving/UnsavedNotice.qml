import QtQuick
import Engine
import Kit

Item {
    id: root

    property real shown: 0

    anchors.fill: parent

    Clip {
        name: "enter"
        autoplay: true
        Track { target: root; property: "shown"; keys: [0, 0, 0.25, 1]; ease: "OutBack" }
    }
    Clip { name: "leave"; Track { target: root; property: "shown"; keys: [0, 1, 0.18, 0]; ease: "InCubic" } }

    Rectangle { anchors.fill: parent; color: Theme.shade; opacity: root.shown }
    TouchArea { anchors.fill: parent; interactable: false }
    Box {
        anchors.centerIn: parent
        width: 920
        height: column.height + 150
        radius: Theme.radiusLarge
        color: Theme.paper
        opacity: Math.min(1, root.shown)
        scale: 0.85 + 0.15 * root.shown

        VStack {
            id: column
            x: 70
            y: 75
            width: parent.width - 2 * x

            Well {
                width: parent.width
                height: 300
                tone: Theme.orange

                Hero { anchors.centerIn: parent; name: "ui/alert"; size: 230; rays: false }
            }
            RtlLabel { text: "ذخیره نشد"; size: Theme.heading; font.weight: Font.Black }
            Paragraph { objectName: "messageText"; width: parent.width; size: Theme.small; color: Theme.softInk }
            Paragraph {
                objectName: "purchaseText"
                width: parent.width
                visible: false
                size: Theme.small
                color: Theme.good
                text: "خرید شما انجام شده و از دست نمی‌رود؛ همین که ذخیره شود کامل می‌شود و پولی دوباره از شما گرفته نمی‌شود."
            }
            Button { objectName: "retryButton"; text: "تلاش دوباره" }
        }
    }
}
