import QtQuick
import Kit

UserProfile {
    details: [
        Icon { name: "rewards/heart"; size: 44 },
        Label { objectName: "playerHelp"; size: 32; color: Theme.softInk }
    ]
    actions: [
        IconButton {
            objectName: "Button_PromoteCoLeader"
            visible: false
            icon: "ui/arrow_up"
            size: 90
            tone: Theme.green
        },
        IconButton {
            objectName: "Button_DemoteCoLeader"
            visible: false
            icon: "ui/arrow_down"
            size: 90
            tone: Theme.orange
        },
        IconButton {
            objectName: "Button_KickPlayer"
            visible: false
            icon: "ui/exit"
            size: 90
            tone: Theme.pomegranate
        },
        IconButton { objectName: "reportButton"; visible: false; icon: "ui/alert"; size: 68; tone: Theme.grey }
    ]
}
