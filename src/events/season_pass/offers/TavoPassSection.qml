import QtQuick
import Kit

Pressable {
    id: root
    /// The player has the golden pass already.
    property bool upgrade

    visible: false
    implicitWidth: 780
    implicitHeight: 190

    Slab { anchors.fill: parent; radius: Theme.radius; tone: Theme.seasonPass }
    Icon {
        id: ticket
        x: root.width - size - 14
        size: root.height - 16
        name: root.upgrade ? "season_pass/ticket_premium" : "season_pass/ticket_gold"
    }
    VStack {
        x: action.x + action.width + 10
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -8 }
        width: ticket.x - x
        spacing: -6

        Title { width: parent.width; text: root.upgrade ? "مسیر طلایی ویژه" : "مسیر طلایی"; tone: Theme.seasonPass; lowerColor: Theme.gold }
        Title {
            width: parent.width
            size: Theme.small
            text: root.upgrade ? "جان‌ها زودتر پر می‌شن!" : "۸ جان و کلی جایزه!"
            tone: Theme.seasonPass
        }
    }
    Tag { id: action; x: 24; y: (root.height - height) / 2 - 6; height: 92; text: "ببین"; tone: Theme.saffron }
}
