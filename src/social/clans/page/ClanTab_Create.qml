import QtQuick
import Engine
import Kit

Item {
    anchors.fill: parent

    Card {
        anchors { centerIn: parent; verticalCenterOffset: -30 }
        width: 1000
        height: form.height + 90

        VStack {
            id: form
            x: 40; y: 36; width: 920
            spacing: 18

            Showcase {
                width: form.width
                height: 300
                tone: Theme.lapis

                Picture {
                    x: 15
                    y: 15
                    width: parent.width - 30
                    height: 150
                    name: "clans/bunting"
                    fit: Picture.Stretch
                }
                Icon { anchors.centerIn: parent; name: "ui/glow"; size: 280; tint: Theme.sunlight }
                Pressable {
                    objectName: "iconButton"
                    anchors.centerIn: parent
                    width: 250; height: 250

                    ClanIcon { objectName: "DefaultGroupIcon"; size: 250 }
                    Slab {
                        x: -14; y: 150; width: 90; height: 90; radius: 45
                        tone: Theme.orange

                        Icon { x: 19; y: 15; name: "ui/edit"; size: 52 }
                    }
                }
            }
            HStack {
                spacing: 18

                TextField { objectName: "GrroupNameInput"; width: 532; placeholder: "اسم گروه" }
                SmallButton {
                    objectName: "cityButton"
                    width: 370
                    textName: "DefaultLocation"
                    icon: "clans/city"
                    tone: Theme.blue
                }
            }
            TextField {
                objectName: "GroupDescriptionInput"
                width: form.width; height: 190
                wrap: true
                placeholder: "چند کلمه درباره‌ی گروه"
            }
            ClanTerms { objectName: "terms"; width: form.width }
            Button { objectName: "createButton"; width: 640; text: "ساخت گروه"; priceName: "priceText" }
        }
    }
}
