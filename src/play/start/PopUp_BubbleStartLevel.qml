import QtQuick
import Engine
import Kit

LevelFrame {
    id: root

    hero: ["characters/nelka_wave", "characters/nelka_think", "characters/nelka_surprised"][difficulty]
    groundName: "darkBackgroundButton"

    LevelTags {}
    KoiFishSection { objectName: "koiFishSection" }
    Well {
        z: 1
        height: 326

        RtlLabel { y: 18; width: parent.width; text: "کمک‌هات رو انتخاب کن"; size: 38 }
        HStack { objectName: "boosterButtons"; anchors.horizontalCenter: parent.horizontalCenter; y: 92; spacing: 44 }
    }
    BubbleStreakSection { objectName: "bubbleSection" }
    Button {
        objectName: "playButton"
        width: 560
        height: 172
        pulse: true

        HandPointer { objectName: "tutorialHandPointer"; x: 440; y: 100; visible: false }
    }
}
