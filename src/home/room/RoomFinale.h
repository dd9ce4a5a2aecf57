#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class RoomManager;

/// The celebration of a finished room: its reward, the reveal of all that the player chose, and then the outro.
class RoomFinale : public Behaviour {
public:
    explicit RoomFinale(RoomManager& roomManager);

    /// With the room's last choice. The coins wait in the store, so that a game closed during the story loses nothing.
    static void EarnReward();
    static void PayReward();

    Task Begin();

private:
    void ReportRoom() const;
    void StartRoomRewardPanel();
    Task OnClickViewCurrentRoom();

    RoomManager& roomManager;
    const Button roomRewardPanel = Child<Button>("roomRewardPanel");
    const Button tabToContinuePanel = Child<Button>("tabToContinuePanel");
};

}  // namespace nelka
