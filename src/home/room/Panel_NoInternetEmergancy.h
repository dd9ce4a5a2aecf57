#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// Covers the menu while the current room cannot be loaded, and tells analytics how often that has happened in a row.
class Panel_NoInternetEmergancy : public Behaviour {
public:
    Panel_NoInternetEmergancy();

    void OnRoomMissing(int roomIndex);
    void OnRoomLoaded();

private:
    void RestartGame();
    void Show(bool shown);
};

}  // namespace nelka
