import QtQuick
import Engine
import Kit

/// Profile, hearts, coins, diamonds and settings, on a valance of tiles.
Item {
    implicitHeight: 190

    Picture { objectName: "valance"; width: parent.width; height: 200; name: "home/valance"; fit: Picture.Stretch }
    Item { objectName: "profile"; x: 932; y: 8; width: 140; height: 140 }
    Item { objectName: "energySlot"; x: 634; y: 14; width: 284; height: childrenRect.height }
    CurrencyCounter { objectName: "coinCounter"; x: 344; y: 14; width: 280; plus: true }
    CurrencyCounter { objectName: "diamondCounter"; x: 134; y: 14; width: 200 }
    IconButton { objectName: "settingsButton"; x: 8; y: 16; size: 104; icon: "ui/gear"; tone: Theme.saffron }
}
