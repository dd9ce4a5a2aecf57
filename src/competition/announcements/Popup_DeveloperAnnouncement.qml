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
    LongText {
        objectName: "descriptionList"
        width: root.contentWidth
        maximumHeight: 520

        Paragraph { objectName: "DescriptionText" }
    }
    LoadingButton { objectName: "actionButton"; width: 600; caption: root.buttonText; loading: root.loading }
}
