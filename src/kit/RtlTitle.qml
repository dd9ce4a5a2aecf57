import QtQuick
import Engine
import Kit

/// A Title that always shapes its whole text.
Title {
    shown: Persian.fix(text)
}
