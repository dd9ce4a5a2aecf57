import QtQuick
import Kit

/// An arm that hangs from its shoulder, the item's origin.
Item {
    id: root

    property string folder
    property bool lit
    /// [shoulder, elbow, hand]
    property var joints
    property real swing: 0
    property real elbow: joints[1]

    rotation: joints[0]

    Behavior on rotation { NumberAnimation { duration: Theme.normal * 1.5; easing.type: Easing.OutBack } }
    Behavior on elbow { NumberAnimation { duration: Theme.normal * 1.5; easing.type: Easing.OutCubic } }

    CharacterPart { x: -40; y: -40; name: root.folder + "arm"; lit: root.lit }
    Item {
        y: 120
        rotation: root.elbow + root.swing

        CharacterPart { x: -50; y: -40; name: root.folder + "hand_" + root.joints[2]; lit: root.lit }
    }
}
