import QtQuick

/// One colour in five depths. A control or a whole screen takes a tone and shades itself from it.
QtObject {
    property color pale   // a wash behind dark text
    property color light  // the lit top of a face
    property color main
    property color dark   // the thick lower edge
    property color deep   // outlines, also those of white text
}
