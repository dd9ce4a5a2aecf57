import QtQuick
import Engine
import Kit

Item {
    width: 104
    height: 104

    Icon { id: tile; size: 104; rotation: 8; name: "rewards/golden_tile" }
    Badge { objectName: "goldenTileAmountText"; visible: false; x: 60; y: 60; size: 52; tone: Theme.green }
    Particles { objectName: "goldenTileEffect"; x: 52; y: 52; pictures: ["ui/sparkle"]; colors: [Theme.white, Theme.gold] }

    Clip {
        name: "earn"

        Track { target: tile; property: "y"; keys: [0, 0, 0.15, -36, 0.35, 0] }
        Cue { name: "Shine"; at: 0.15 }
    }
}
