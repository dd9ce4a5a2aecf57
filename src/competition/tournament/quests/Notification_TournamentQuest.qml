import QtQuick
import Kit

NotificationFrame {
    tone: Theme.tournament
    bandHeight: 190
    showDuration: 0.9

    QuestMedallion { x: 752; y: 16; size: 144; pictureName: "questIcon" }
    Icon { x: 28; y: 32; size: 112; name: "rewards/key" }
    Title { objectName: "questText"; x: 160; y: 12; width: 576; height: 72; size: 44; tone: Theme.tournament }
    ProgressBar { objectName: "progressBar"; textName: "sliderText"; x: 168; y: 92; width: 560; height: 60 }
    Tag {
        objectName: "checkmark"
        visible: false
        x: 448 - width / 2
        y: 86
        scale: 0
        tone: Theme.green
        icon: "ui/check"
        text: "انجام شد!"
    }
}
