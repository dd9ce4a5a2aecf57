import QtQuick
import Kit

/// One life that waits to be used, and who gave it.
RowCard {
    id: root

    property alias helperName: name.text
    property bool isUsed: false

    objectName: "SupportMember"
    width: 750
    height: 164
    trailing: SmallButton { objectName: "useButton"; width: 240; text: "استفاده"; interactable: !root.isUsed }

    Icon { name: "rewards/heart"; size: 100 }
    Column {
        RtlLabel {
            width: 330
            size: Theme.tiny
            color: Theme.softInk
            horizontalAlignment: Text.AlignRight
            text: "یک جان از طرف"
        }
        RtlLabel { id: name; width: 330; horizontalAlignment: Text.AlignRight }
    }
}
