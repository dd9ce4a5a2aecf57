import QtQuick
import Kit

LevelFrame {
    hero: "characters/nelka_wave"
    groundName: "darkBackgroundButton"

    LevelTags {}
    KoiFishSection { objectName: "koiFishSection" }
    WinStreakSteps { objectName: "winStreakSection" }
    Pressable {
        id: pass
        objectName: "tavoPassSection"

        property int trophies: 0

        visible: false
        width: 780
        height: 170

        Well { anchors.fill: parent; tone: Theme.seasonPass }
        HStack {
            anchors.centerIn: parent

            Repeater { model: 3; Icon { name: "season_pass/egg"; size: 130; grey: index < pass.trophies ? 0 : 1 } }
        }
    }
    Button {
        objectName: "playButton"
        text: "شروع"
        pulse: true

        HandPointer { objectName: "tutorialHandPointer"; x: 420; y: 90; visible: false }
    }
}
