import QtQuick
import Kit

/// One statistic of a profile. Its number is the node named `stat`.
Card {
    property alias stat: statCount.objectName
    property alias picture: picture.name
    property alias caption: caption.text

    width: 322
    height: 206

    Icon { id: picture; x: 184; y: 16; size: 116 }
    Label { id: statCount; x: 18; y: 32; width: 162; height: 92; size: 64; color: Theme.profile.dark; font.weight: Font.Black }
    RtlLabel { id: caption; x: 16; y: 134; width: 290; size: 32 }
}
