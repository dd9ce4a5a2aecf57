import QtQuick
import Engine
import Kit

/// White text with a thick outline in the deep colour of its tone, for headings, captions and numbers over colour or
/// pictures. It shapes its text unless that is made of shaped pieces already, which then lie side by side from the left.
StrokedText {
    tone: Theme.turquoise
    family: Theme.font
    size: Theme.large
}
