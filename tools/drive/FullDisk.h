#pragma once

#include <QString>

/// A disk that runs out of room on demand, as SQLite's own tests make one: a layer under every database of the
/// process that refuses to write the files lying directly in one folder, as a full disk does, and reads them as ever.
namespace nelka::drive::FullDisk {

/// From now on the databases in `folder` (not in its sub-folders, where the local server keeps its own) cannot grow
/// or be written. An empty folder gives the room back.
void Fill(const QString& folder);

}  // namespace nelka::drive::FullDisk
