import QtQuick
import Kit

PopupFrame {
    id: root
    property int currentTab

    title: "ویرایش پروفایل"
    tone: Theme.profile
    spacing: 22

    Showcase {
        height: 290
        tone: Theme.profile

        Avatar { objectName: "preview"; x: 520; y: 34; size: 222 }
        Pressable {
            objectName: "editNameButton"
            x: 36; y: 82; width: 466; height: 130

            Card { anchors.fill: parent }
            RtlLabel { objectName: "profileName"; x: 116; y: 24; width: 326; height: 74; size: 46 }
            Slab {
                x: 20; y: 17; width: 86; height: 86
                tone: Theme.blue

                Icon { x: 17; y: 13; size: 52; name: "ui/edit" }
            }
        }
    }
    TabBar {
        width: root.contentWidth
        tone: Theme.profile

        TabButton { objectName: "avatarTabButton"; text: "عکس"; checked: root.currentTab === 0 }
        TabButton { objectName: "frameTabButton"; text: "قاب"; checked: root.currentTab === 1 }
    }
    ProfileChooser { objectName: "chooser" }
    Button { objectName: "submitButton"; text: "ذخیره" }
}
