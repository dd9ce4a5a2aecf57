import QtQuick
import Engine
import Kit

/// A cut-out figure from the waist up, made of the parts in an art folder. Its clips: each emotion, "Talk" and "Exit".
Item {
    id: root

    property string folder
    property bool hasMoustache: false
    property bool talking: true

    readonly property list<CharacterPose> poses: [normal, smile, surprise, scared, sad, angry, thinking]
    readonly property CharacterPose pose: Array.from(poses).find(each => each.running) ?? normal
    readonly property bool speaking: talking && jaw > 0.5
    property real headTilt: pose.headTilt
    property real jaw: 0
    property real lids: 0
    property real sunk: 0

    width: 600
    height: 800

    Behavior on headTilt { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutQuad } }

    CharacterPose {
        id: normal
        name: "Normal"; autoplay: true
        movingArm: [12, 104, "open"]; elbowSwing: 10
    }
    CharacterPose {
        id: smile
        name: "Smile"; shutEyes: "happy"; mouth: "laugh"; browLift: 6; browSlant: -2; headTilt: 4
        stillArm: [40, -88, "fist"]; movingArm: [46, 108, "open"]
        beatSeconds: 1.1; elbowSwing: 16; bounce: 9
    }
    CharacterPose {
        id: surprise
        name: "Surprise"; eyes: "wide"; mouth: "round"; browLift: 14; browSlant: -6
        stillArm: [18, 150, "open"]
        beatSeconds: 1.4; elbowSwing: 8; bounce: 12
    }
    CharacterPose {
        id: scared
        name: "Scared"; eyes: "wide"; mouth: "gasp"; speakingMouth: "round"; browLift: 10; browSlant: -22; headTilt: -3
        stillArm: [2, -158, "fist"]
        beatSeconds: 0.18; elbowSwing: 3; bounce: 2
    }
    CharacterPose {
        id: sad
        name: "Sad"; eyes: "sad"; mouth: "frown"; speakingMouth: "gasp"; browSlant: -18; headTilt: 6
        stillArm: [4, -44, "open"]
        beatSeconds: 3.6; elbowSwing: 2; bounce: 8
    }
    CharacterPose {
        id: angry
        name: "Angry"; eyes: "angry"; mouth: "frown"; speakingMouth: "gasp"; browLift: -8; browSlant: 20
        stillArm: [40, -88, "fist"]; movingArm: [44, 112, "fist"]
        beatSeconds: 0.5; elbowSwing: 12; headSwing: 2
    }
    CharacterPose {
        id: thinking
        name: "Thinking"; eyes: "aside"; mouth: "hmm"; browLift: 4; browSlant: -8; headTilt: -7
        stillArm: [10, -92, "fist"]; movingArm: [-8, -158, "fist"]
        headSwing: 3
    }

    Clip {
        name: "Talk"; layer: 1
        Track {
            target: root; property: "jaw"
            keys: [0, 0, 0.14, 1, 0.26, 0, 0.38, 1, 0.54, 0, 0.7, 1, 0.9, 0, 1.05, 1, 1.17, 0, 1.3, 1, 1.5, 0]
        }
    }
    Clip { name: "Exit"; layer: 2; Track { target: root; property: "sunk"; keys: [0, 0, 0.5, 1]; ease: "InBack" } }
    Clip { autoplay: true; Track { target: root; property: "sunk"; keys: [0, 1, 0.4, 0]; ease: "OutCubic" } }
    Clip {
        autoplay: true; loops: true; length: 7
        Track { target: root; property: "lids"; keys: [2.4, 0, 2.5, 1, 2.65, 0, 6, 0, 6.1, 1, 6.25, 0] }
    }

    Item {
        y: root.sunk * root.height + root.pose.bounce * root.pose.beat

        CharacterPart { x: 140; y: 400; name: root.folder + "body"; lit: root.talking }
        Item {
            x: 300
            y: 450 + 2 * root.pose.beat
            rotation: root.headTilt + root.pose.headSwing * root.pose.beat

            CharacterPart { x: -200; y: -410; name: root.folder + "head"; lit: root.talking }
            CharacterPart {
                x: -130; y: -200
                name: root.folder + "eyes_" + (root.lids < 0.4 ? root.pose.eyes : root.pose.shutEyes)
                lit: root.talking
            }
            Repeater {
                model: [-1, 1]

                CharacterPart {
                    x: modelData * 62 - 45; y: -225 - root.pose.browLift
                    rotation: -modelData * root.pose.browSlant
                    mirror: modelData > 0
                    name: root.folder + "brow"
                    lit: root.talking
                }
            }
            CharacterPart {
                x: -50; y: -80
                name: root.folder + "mouth_" + (root.speaking ? root.pose.speakingMouth : root.pose.mouth)
                lit: root.talking
            }
            CharacterPart {
                x: -100; y: -135 - (root.speaking ? 3 : 0)
                name: root.hasMoustache ? root.folder + "moustache" : ""
                lit: root.talking
            }
        }
        CharacterArm { x: 204; y: 530; folder: root.folder; lit: root.talking; joints: root.pose.stillArm }
        Item {
            x: 396
            y: 530
            transform: Scale { xScale: -1 }

            CharacterArm {
                folder: root.folder
                lit: root.talking
                joints: root.pose.movingArm
                swing: root.pose.elbowSwing * root.pose.beat
            }
        }
    }
}
