import QtQuick

CharacterRig { folder: "characters/nelka/" }
