import QtQuick
import Kit

/// One row of RewardRows.
HStack { spacing: parent ? parent.cellSpacing : 0 }
