#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The part of the settings in which the player has the progress kept on the server from now on.
class AutoSaveSection : public Behaviour {
public:
    AutoSaveSection();

    void AutoSaveButton();
    void OnSaved();
    void OnSaveFailed();

private:
    void OnEnable() override { Refresh(); }
    void Refresh();

    Node autoSaveRow = Child<Node>("autoSaveRow");
    Button autoSaveButton = Child<Button>("autoSaveButton");
    Node autoSaveNote = Child<Node>("autoSaveNote");
    Image autoSaveIcon = Child<Image>("autoSaveIcon");
    Label autoSaveText = Child<Label>("autoSaveText");
    int autoSavePresses = 0;
};

}  // namespace nelka
