import QtQuick
import Kit

LevelWarning { offersContinue: true }
