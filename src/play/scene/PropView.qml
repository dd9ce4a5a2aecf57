import QtQuick
import Engine

/// A picture that flies over the board.
Picture { width: 128; height: 128; resolution: 1.5 }
