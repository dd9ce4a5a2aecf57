import QtQuick

CharacterRig { folder: "characters/bahram/"; hasMoustache: true }
