#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class Panel_RestorationLoading;

/// Restores the account when the menu comes up and the server's copy of the progress is ahead of the device: it
/// photographs the rooms for the album, takes over the server's values and starts the game afresh.
/// The device's level changes last, so a restore that is interrupted runs again.
class SaveSystemUI : public Behaviour {
public:
    SaveSystemUI() { RestoreIfDue(); }

private:
    Task RestoreIfDue();
    Task RestorePlayerProgress();
    Task RestoreRooms(int last);
    Task Download(int room);
    void QueuePicture(int room);
    Task SavePictures();
    Task SavePicture(int room);

    Weak<Panel_RestorationLoading> panel;
    /// The rooms whose pictures for the album are still to be written, in order.
    std::deque<int> unsavedPictures;
    Task savingPictures;
};

}  // namespace nelka
