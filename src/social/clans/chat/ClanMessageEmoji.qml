import QtQuick
import Kit

ChatBubble {
    Icon { objectName: "emoji"; size: 170 }
}
