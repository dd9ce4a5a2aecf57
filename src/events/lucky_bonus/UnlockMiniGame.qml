import QtQuick
import Kit

RailButton { icon: "lucky_bonus/clover"; text: "جایزه شانسی"; tone: Theme.luckyBonus }
