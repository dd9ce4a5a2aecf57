import QtQuick
import Engine
import Kit

/// The room fills the screen, with a little to spare on its tighter side.
Item {
    id: root

    property rect bounds: Qt.rect(0, 0, 1080, 1920)
    /// How far the room should rise from behind the option panel.
    property real lift: 0
    property real shownLift: Math.min(lift, spare - rise)
    readonly property real spare: (bounds.height * zoom - height) / 2
    /// The bars cover more below than above, so the room stands a little high.
    readonly property real rise: Math.min(52, spare)
    readonly property real zoom: Math.max(0.01, width / bounds.width, height / bounds.height) / 0.96
    readonly property rect view: Qt.rect(bounds.x + (bounds.width - width / zoom) / 2,
                                         bounds.y + (spare + rise) / zoom, width / zoom, height / zoom)

    anchors.fill: parent

    Behavior on shownLift { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutQuad } }

    Collage { id: flat; objectName: "flat"; anchors.fill: parent; view: root.view }
    Item {
        objectName: "stage"
        x: -root.view.x * root.zoom
        y: -root.view.y * root.zoom - root.shownLift
        scale: root.zoom

        // The room's walls and floor run on beside the column, whether or not the room is flattened.
        Backdrop {
            objectName: "roomBackdrop"
            x: root.bounds.x; y: root.bounds.y
            width: root.bounds.width; height: root.bounds.height
            fit: Picture.Stretch
            besideOnly: true
            collage: flat
        }
        Item {
            objectName: "layers"

            Picture {
                objectName: "backgroundRenderer"
                x: root.bounds.x; y: root.bounds.y; z: -1
                width: root.bounds.width; height: root.bounds.height
                fit: Picture.Stretch
                resolution: root.zoom
            }
        }
        Item {
            id: halo
            objectName: "halo"

            property real spread: 1

            visible: spread < 1

            Icon {
                anchors.centerIn: parent
                name: "ui/rays"
                size: 700
                tint: Theme.sunlight
                scale: 0.7 + halo.spread
                rotation: 30 * halo.spread
                opacity: 1 - halo.spread
            }
            Icon {
                anchors.centerIn: parent
                name: "ui/ring"
                size: 500
                scale: 0.3 + 1.8 * halo.spread
                opacity: 0.8 * (1 - halo.spread) ** 2
            }
            Clip { name: "Burst"; Track { target: halo; property: "spread"; keys: [0, 0, 0.8, 1]; ease: "OutQuad" } }
        }
        Item { objectName: "rollers" }
        TouchArea {
            objectName: "pointer"
            visible: false
            width: 240
            height: 240
            HandPointer { anchors.centerIn: parent }
        }
    }
    Particles {
        objectName: "decorateParticle"
        pictures: ["ui/sparkle", "ui/sparkle", "ui/sparkle", "ui/sparkle", "ui/khatam"]
        colors: [Theme.white, Theme.white, Theme.gold, Theme.sunlight]
        burst: 3; life: 1.3; size: 88; endScale: 0.15
        speed: 720; spread: 260; gravity: 380; spin: 160
    }
    Particles {
        objectName: "endOfRoomParticle"
        y: -60; width: root.width; height: 300
        pictures: ["ui/confetti", "ui/confetti", "ui/khatam"]
        colors: [Theme.gold, Theme.turquoise.light, Theme.pomegranate.light, Theme.purple.light, Theme.white]
        burst: 90; life: 2.6; size: 64; endScale: 0.8
        speed: 900; angle: 90; spread: 150; gravity: 320
    }
}
