import QtQuick
import Kit

/// A Title that always shapes its whole text.
Title {
    keepsPieces: false
}
