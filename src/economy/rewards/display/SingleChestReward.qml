import QtQuick

/// The small cell of a reward inside a chest.
SingleRewardPack { size: parent ? parent.cellSize : 0 }
