import QtQuick
import Kit

RailButton { icon: "lucky_bonus/clover"; text: "بازی شانس"; tone: Theme.luckyBonus }
