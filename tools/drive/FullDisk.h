#pragma once

#include <QString>

/// A disk that runs out of room on demand: a layer under every database of the process, as SQLite's own tests make
/// one, and under the system's call that writes plain files, that refuses to write the profile's files, as a full disk
/// does, and reads them as ever.
namespace nelka::drive::FullDisk {

/// From now on the files under `folder` cannot grow or be written: its databases (not those in its sub-folders), and
/// every plain file but those of the local server, which keeps its own in `server/`, and the one named `spared`, with
/// the temporaries written beside it: those directly in `folder`, of which it must be the only file written whole.
/// An empty folder gives the room back.
void Fill(const QString& folder, const QString& spared = {});

}  // namespace nelka::drive::FullDisk
