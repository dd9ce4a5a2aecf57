import QtQuick
import Engine
import Kit

PopupFrame {
    title: "حامی نلکا"
    tone: Theme.orange

    Box {
        width: 780; height: 452; radius: Theme.radiusSmall
        color: Theme.orange.deep
        border { width: 6; color: Theme.gold }

        Picture { objectName: "bannerImage"; anchors { fill: parent; margins: 14 } }
    }
    RtlLabel { objectName: "title"; width: parent.width; size: Theme.large; font.weight: Font.Black }
    LongText {
        width: parent.width
        maximumHeight: 320
        tone: Theme.orange

        Paragraph { objectName: "text" }
    }
    Well {
        height: 240

        HStack {
            anchors.centerIn: parent

            PromotionReward {}
            Paragraph { objectName: "buttonInstruction"; width: 490; text: "یه سر به حامی ما بزن و سکه جایزه بگیر!" }
        }
    }
    Button { objectName: "mainButton"; textName: "buttonText"; text: "بزن بریم!"; pulse: true }
}
