import QtQuick
import Kit

/// Shows a gift or referral code beside what it is.
Well {
    id: root

    property alias caption: caption.text
    property alias textName: code.objectName

    implicitHeight: 124

    RtlTitle { id: caption; x: 480; width: 270; anchors.verticalCenter: parent.verticalCenter; size: Theme.body; tone: root.tone }
    Card {
        x: 16; y: 18; width: 440; height: 96; radius: 26

        Label {
            id: code
            anchors { fill: parent; leftMargin: 20; rightMargin: 20; bottomMargin: 2 }
            size: Theme.heading
            color: root.tone.deep
            font { weight: Font.Black; letterSpacing: 5 }
        }
    }
}
