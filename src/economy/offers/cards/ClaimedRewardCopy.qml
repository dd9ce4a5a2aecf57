import QtQuick
import Kit

Icon { size: 130 }
