import QtQuick
import Kit

Item {
    property alias listName: list.objectName

    anchors.fill: parent

    ScrollList {
        id: list
        anchors.fill: parent
        padding: 14
        bottomMargin: 70
        status: "loading"
        emptyText: "گروهی پیدا نشد"
    }
}
