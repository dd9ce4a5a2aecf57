import QtQuick
import Engine
import Kit

RailButton {
    objectName: "seasonPassButton"
    tone: Theme.seasonPass
    textName: "timerText"
    badge: "!"
    badgeName: "exclamationMark"

    Item {
        objectName: "buttonSG"
        x: 34; y: 26; width: 112; height: 112

        Icon { id: egg; x: 20; y: -20; size: 72; name: "season_pass/egg"; resolution: 2 }
        Item {
            objectName: "cup"
            anchors.fill: parent
            transformOrigin: Item.Bottom

            Icon { size: 112; name: "season_pass/cup" }
            Picture {
                objectName: "progressImage"
                x: 13; y: 34; width: 86; height: 43
                name: "season_pass/cup_fill"
                fillFrom: Picture.FromBottom
            }
        }
        Particles { id: sparks; x: 56; y: 24; pictures: ["ui/sparkle"]; colors: [Theme.white, Theme.gold]; speed: 320; gravity: 300 }

        // An egg springs up beside the rail and drops into the cup.
        Clip {
            name: "egg-mov"
            onCue: sparks.play()

            Track { target: egg; property: "x"; keys: [0, -240, 0.4, -240, 0.9, 20] }
            Track { target: egg; property: "y"; keys: [0, 60, 0.4, 60, 0.7, -110, 0.9, -20] }
            Track { target: egg; property: "scale"; keys: [0, 0, 0.3, 2.4, 0.4, 2.2, 0.9, 1] }
            Track { target: egg; property: "rotation"; keys: [0, -360, 0.4, -360, 0.9, 0] }
            Cue { name: "event1"; at: 0.9 }
        }
        Clip {
            name: "idle"
            loops: true
            autoplay: true

            Track { target: egg; property: "rotation"; keys: [0, 0, 3, 0, 3.2, -12, 3.45, 12, 3.7, 0] }
        }
    }
}
