import QtQuick
import Engine

/// The tiles under their camera, and the bursts that go off among them.
Item {
    anchors.fill: parent

    Item { objectName: "camera"; anchors.fill: parent }

    Particles {
        objectName: "flare"
        pictures: ["board/flare"]
        burst: 1; life: 0.3; size: 90; endScale: 2.2; speed: 0; gravity: 0; spin: 0
    }
    Particles {
        objectName: "sparks"
        pictures: ["board/spark"]
        burst: 7; life: 0.55; size: 60; speed: 620; gravity: 900
    }
    Particles {
        objectName: "chips"
        pictures: ["board/shard"]
        burst: 4; life: 0.6; size: 36; endScale: 0.6; speed: 480; spread: 170; gravity: 2200; spin: 600
    }
    Particles {
        objectName: "shards"
        pictures: ["board/shard"]
        burst: 10; life: 0.8; size: 62; endScale: 0.6; speed: 720; spread: 240; gravity: 2400; spin: 600
    }
    Particles {
        objectName: "confetti"
        pictures: ["ui/confetti"]
        colors: ["#ec304d", "#ffaa17", "#14b5bf", "#9848ea", "#4fc222"]
        burst: 14; life: 0.8; size: 40; endScale: 0.7; speed: 800; gravity: 1400; spin: 700
    }

    Redraw { objectName: "redraw"; anchors.fill: parent }
}
