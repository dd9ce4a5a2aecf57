import QtQuick
import Kit

RowCard {
    id: root

    implicitWidth: 780
    implicitHeight: 150

    ClanIcon { objectName: "groupIcon"; size: 116 }
    RtlLabel { text: "عضو گروه"; size: Theme.small; color: Theme.softInk }
    RtlLabel { objectName: "groupNameText"; width: root.width - 360; horizontalAlignment: Text.AlignRight }
}
