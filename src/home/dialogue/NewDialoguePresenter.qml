import QtQuick
import Engine
import Kit

Item {
    anchors.fill: parent

    Item {
        id: canvas
        objectName: "dialogueCanvas"
        property real shown: 0

        anchors.fill: parent
        visible: false

        Clip { autoplay: true; Track { target: canvas; property: "shown"; keys: [0, 0, 0.3, 1]; ease: "OutCubic" } }

        // The room stays in the clear: it is what the two are talking about.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 900
            opacity: canvas.shown
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.dim }
            }
        }
        Plaque {
            id: box
            x: Theme.gap
            y: parent.height - (height + Theme.gap) * canvas.shown
            width: parent.width - 2 * Theme.gap
            height: 350

            RtlLabel {
                objectName: "dialogueText"
                anchors { fill: parent; leftMargin: 80; rightMargin: 80; topMargin: 56; bottomMargin: 80 }
                size: 46
                wrap: true
            }
            Icon {
                id: onward
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                name: "ui/arrow_down"
                size: 44
                tint: Theme.saffron.dark

                Clip {
                    autoplay: true; loops: true
                    Track { target: onward; property: "anchors.bottomMargin"; keys: [0, 56, 0.5, 48, 1, 56] }
                }
            }
        }
        DialoguePlace {
            objectName: "speakerPos"
            anchors { right: parent.right; bottom: box.top }
            mirrored: true
        }
        DialoguePlace {
            objectName: "listnerPos"
            anchors { left: parent.left; bottom: box.top }
            tone: Theme.blue
        }
        TouchArea { objectName: "dialogueSkipBtn"; anchors.fill: parent }
    }
}
