import QtQuick
import Kit

/// The player's coins, beside something that costs some.
CurrencyCounter { objectName: "coinSection"; interactable: false }
