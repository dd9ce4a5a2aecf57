import QtQuick
import Engine
import Kit

Item {
    id: root

    property alias text: caption.text
    property alias tone: bar.tone
    property string chest
    property bool opened: false

    width: 780
    height: 136
    visible: false

    RtlLabel { id: caption; anchors { right: parent.right; rightMargin: 30 } size: 36 }
    ProgressBar { id: bar; objectName: "slider"; x: 100; y: 58; width: 670; height: 72; textName: "chestText" }
    Icon { id: icon; x: 0; y: -6; name: root.opened ? root.chest + "_open" : root.chest; size: 160 }
    Particles { id: sparks; x: 80; y: 80; pictures: ["board/spark"]; burst: 7; size: 52; life: 0.5; gravity: 200 }

    Clip {
        name: "Bump"
        onCue: sparks.play()
        Track { target: icon; property: "scale"; keys: [0, 1, 0.1, 1.25, 0.3, 1] }
        Track { target: icon; property: "rotation"; keys: [0, 0, 0.1, -10, 0.2, 6, 0.3, 0] }
        Cue { at: 0.02; name: "start" }
    }
}
