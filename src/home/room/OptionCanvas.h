#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class RoomManager;
class RoomSystem;

/// The option panel: the player tries an object's four looks and keeps one. The first choice is paid in diamonds and
/// has its line of the story; later changes are free.
class OptionCanvas : public Behaviour {
public:
    explicit OptionCanvas(RoomManager& roomManager);

private:
    void Update() override;
    RoomSystem& Room() const;
    bool IsOpen() const { return node.Get("shown").toBool(); }

    /// A room has been made: the thumbnails let go of the pictures of the one before it.
    void SetImage();
    void OnOptionPanel();
    void OffOptionOanel();
    void OnImageClicked(int id);
    /// Frames the option that is on trial, if any.
    void GetOptionImage(std::optional<int> optionIndex);
    void OnOKClicked();
    void OnCancelClicked();
    bool Pay();
    void ReportChoice() const;
    void PlayStoryLine();
    void OnStoryLineEnd(int objectIndex);

    RoomManager& roomManager;
    int currentOptionIndex = 0;

    const Node optionPanel = Child<Node>("optionPanel");
    const std::vector<Button> options = Children<Button>("option");
    const Label nameText = Child<Label>("nameText");
    const Label costText = Child<Label>("costText");
    const Button cancelButton = Child<Button>("cancelButton");
};

}  // namespace nelka
