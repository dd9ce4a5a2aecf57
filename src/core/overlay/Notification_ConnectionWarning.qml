import QtQuick
import Kit

NotificationFrame {
    tone: Theme.pomegranate

    Icon { x: parent.width - width - 36; y: 18; name: "ui/offline"; size: 110 }
    RtlTitle { x: 40; y: 20; width: parent.width - 210; height: 104; size: 50; tone: Theme.pomegranate; text: "اتصال به سرور قطع شد" }
}
