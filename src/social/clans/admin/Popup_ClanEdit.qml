import QtQuick
import Engine
import Kit

PopupFrame {
    id: root

    title: "ویرایش گروه"
    tone: Theme.blue
    ribbonTone: Theme.orange
    spacing: 18
    data: Clip {
        name: "Saved"

        Track { target: saved; property: "scale"; keys: [0, 0, 0.3, 1, 1.6, 1, 1.8, 0]; ease: "OutQuad" }
    }

    ClanHeading { iconName: "Clan_Avatar"; nameName: "Clan_Name"; noteName: "location" }
    TextField { objectName: "clan_DescriptionInput"; height: 310; wrap: true; placeholder: "چند کلمه درباره‌ی گروه" }
    ClanTerms { objectName: "terms" }
    Button {
        objectName: "saveButton"
        text: "ذخیره"

        Icon { id: saved; x: -50; y: -30; name: "ui/done"; size: 130; scale: 0 }
    }
}
