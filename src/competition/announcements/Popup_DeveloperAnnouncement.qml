import QtQuick
import Kit

PopupFrame {
    id: root

    property bool hasMedia: false
    property bool skippable: false
    property bool loading: false
    property string buttonText

    titleName: "TitleText"
    hero: hasMedia ? "" : "ui/megaphone"
    tone: Theme.announcement
    closable: skippable && !loading

    VStack { objectName: "mediaHolder"; visible: root.hasMedia; width: root.contentWidth }
    ScrollList {
        objectName: "descriptionList"
        width: root.contentWidth
        height: Math.min(520, description.height + 2 * padding)
        padding: 8

        Paragraph { id: description; objectName: "DescriptionText" }
    }
    LoadingButton { objectName: "actionButton"; width: 600; caption: root.buttonText; loading: root.loading }
}
