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
        Track { target: root; property: "shown"; keys: [0, 0, 0.25, 1]; ease: "OutCubic" }
    }
    Clip { name: "leave"; Track { target: root; property: "shown"; keys: [0, 1, 0.18, 0]; ease: "InCubic" } }

    Rectangle { anchors.fill: parent; color: Theme.shade; opacity: root.shown }
    TouchArea { anchors.fill: parent; interactable: false }
    Box {
        y: root.height - (height - radius) * root.shown
        width: root.width
        height: column.height + 130 + radius
        radius: Theme.radiusLarge
        color: Theme.paper

        VStack {
            id: column
            x: 70
            y: 60
            width: parent.width - 2 * x

            HStack {
                Icon { name: "ui/shop"; size: 120 }
                RtlLabel { text: "خرید آزمایشی"; size: Theme.heading; font.weight: Font.Black }
            }
            Paragraph {
                text: "این خرید آزمایشی است و هیچ پولی از شما کم نمی‌شود."
                size: Theme.small
                color: Theme.softInk
            }
            Well {
                width: parent.width
                height: 210

                VStack {
                    anchors.centerIn: parent
                    spacing: 4

                    RtlLabel { objectName: "productText"; width: 860; text: "بسته‌ی نلکا" }
                    RtlLabel { objectName: "priceText"; size: Theme.heading; color: Theme.good; font.weight: Font.Black }
                }
            }
            HStack {
                Button { objectName: "payButton"; text: "پرداخت" }
                Button { objectName: "cancelButton"; width: 360; text: "انصراف"; tone: Theme.blue }
            }
        }
    }
}
