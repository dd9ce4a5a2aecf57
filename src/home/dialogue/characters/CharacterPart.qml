import QtQuick
import Engine

/// One cut-out piece of a figure. Unlit, it fades into a grey haze: darkness alone would look like another complexion.
Picture {
    property bool lit

    grey: lit ? 0 : 0.25
    tint: lit ? "#ffffff" : "#b0adb2"
    glow: lit ? "#000000" : "#1a1a24"
}
