import QtQuick
import Kit

VStack { spacing: 4 }
