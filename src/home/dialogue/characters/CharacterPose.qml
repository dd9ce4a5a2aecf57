import QtQuick
import Engine

/// One looping emotion of a CharacterRig: a face, a posture, and how they move with each beat.
Clip {
    id: root

    property string eyes: "open"
    property string shutEyes: "closed"
    property string mouth: "calm"
    /// The mouth that alternates with `mouth` during speech.
    property string speakingMouth: "talk"
    property real browLift: 0
    /// Degrees; above 0 frowns, below 0 worries.
    property real browSlant: 0
    property real headTilt: 0
    /// Each arm as [shoulder, elbow, hand], the angles turning away from the body.
    property var stillArm: [10, -20, "open"]
    property var movingArm: stillArm

    property real beatSeconds: 2.6
    property real elbowSwing: 4
    property real headSwing: 1.5
    property real bounce: 5
    property real beat: 0

    loops: true

    Track { target: root; property: "beat"; keys: [0, 0, root.beatSeconds / 2, 1, root.beatSeconds, 0] }
}
