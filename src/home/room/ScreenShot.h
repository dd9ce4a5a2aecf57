#pragma once

#include "engine/Art.h"

namespace nelka {

class RoomSystem;

/// The rooms' pictures for the album: a file for each finished room, and a snapshot in memory for the current one.
class ScreenShot {
public:
    /// Takes the room as it is now for its card. Unless `cache`, the picture's file is written too.
    void GetScreen(const RoomSystem& room, bool cache);
    /// Null for a room that has no picture.
    QImage RoomImage(int index);

    /// The picture of a room that is not on screen, from the stored choices. Null when the room cannot be loaded.
    static QImage FromStore(int index);
    /// Writes the file of a room that is not on screen, from the stored choices. False when the room cannot be loaded.
    static bool SaveFromStore(int index);
    /// The name of a room's file in the data folder.
    static QString FileName(int index);

private:
    // Most snapshots are never looked at, so the current one is drawn only when the album asks for it.
    int cachedIndex = -1;
    Art::Pieces cachedPieces;
    QImage cachedTex;
};

}  // namespace nelka
