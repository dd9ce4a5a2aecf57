import QtQuick
import Engine
import Kit

/// White text with a thick outline, for headings, captions and numbers over colour or pictures.
/// It shapes its text unless that is made of shaped pieces already, which then lie side by side from the left.
StrokedText {
    property string text
    property Tone tone: Theme.turquoise

    shown: text.includes("\u2067") ? text : Persian.fix(text)
    family: Theme.font
    size: Theme.large
    color: Theme.white
    outline: tone.deep
}
