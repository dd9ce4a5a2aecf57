import QtQuick
import Kit

/// Dark text on a light ground, shown as it is given. It shrinks to the width that it gets, or wraps if told to.
Text {
    property int size: Theme.body
    property bool wrap: false

    color: Theme.ink
    font { family: Theme.font; pixelSize: size; weight: Font.Bold }
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    fontSizeMode: wrap ? Text.FixedSize : Text.HorizontalFit
    minimumPixelSize: size / 2
    elide: wrap ? Text.ElideNone : Text.ElideRight
}
