import QtQuick
import Engine

Picture {
    anchors.fill: parent
    name: "prologue/house"
    fit: Picture.Crop

    NewDialoguePresenter { objectName: "dialoguePresenter" }
}
