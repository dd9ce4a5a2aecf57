import QtQuick
import Engine
import Kit

PanelFrame {
    title: "تبلیغ آزمایشی"
    tone: Theme.purple

    VStack {
        anchors.centerIn: parent
        spacing: 56

        Hero { name: "ui/ad"; size: 520 }
        RtlTitle { text: "اینجا جای ویدیوی تبلیغاتیه"; size: Theme.heading; tone: Theme.purple; width: 940 }
        RtlLabel { text: "تا آخرش صبر کن تا جایزه‌ات رو بگیری"; size: Theme.large; color: Theme.cream.pale; width: 940 }
        ProgressBar {
            objectName: "progressBar"
            textName: "timerText"
            width: 780
            height: 92
            prize: "rewards/gift_red"
            tone: Theme.saffron
            trackTone: Theme.purple
        }
    }
}
