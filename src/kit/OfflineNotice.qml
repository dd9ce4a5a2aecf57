import QtQuick
import Kit

/// Says that there is no connection, and offers another try.
Notice {
    property alias retryName: retry.objectName

    picture: "ui/offline"
    text: "به اینترنت وصل نیستی"

    SmallButton { id: retry; objectName: "retryButton"; width: 400; text: "تلاش دوباره"; icon: "ui/retry" }
}
