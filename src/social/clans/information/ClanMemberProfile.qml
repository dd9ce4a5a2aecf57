import QtQuick
import Kit

UserProfile {
    id: root

    property alias helps: help.text
    property bool mayPromote: false
    property bool mayDemote: false
    property bool mayKick: false
    property bool mayReport: false

    details: [
        Icon { name: "rewards/heart"; size: 44 },
        Label { id: help; objectName: "playerHelp"; size: 32; color: Theme.softInk }
    ]
    // A row is made anew whenever the list is read, so each holds only the buttons that its viewer may use.
    actions: [
        Loader {
            visible: root.mayPromote
            active: visible
            sourceComponent: IconButton {
                objectName: "Button_PromoteCoLeader"
                icon: "ui/arrow_up"
                size: 90
                tone: Theme.green
            }
        },
        Loader {
            visible: root.mayDemote
            active: visible
            sourceComponent: IconButton {
                objectName: "Button_DemoteCoLeader"
                icon: "ui/arrow_down"
                size: 90
                tone: Theme.orange
            }
        },
        Loader {
            visible: root.mayKick
            active: visible
            sourceComponent: IconButton {
                objectName: "Button_KickPlayer"
                icon: "ui/exit"
                size: 90
                tone: Theme.pomegranate
            }
        },
        Loader {
            visible: root.mayReport
            active: visible
            sourceComponent: IconButton { objectName: "reportButton"; icon: "ui/alert"; size: 68; tone: Theme.grey }
        }
    ]
}
