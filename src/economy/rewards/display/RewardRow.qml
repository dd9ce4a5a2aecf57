import QtQuick
import Kit

/// One row of RewardRows, which sets its spacing: a row taken off for new rewards reads no parent.
HStack {}
