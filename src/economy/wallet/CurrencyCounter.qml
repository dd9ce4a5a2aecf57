import QtQuick
import Kit

CurrencyPill { iconName: "icon" }
