import QtQuick
import Kit

LevelWarning {}
