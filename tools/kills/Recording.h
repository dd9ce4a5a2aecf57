#pragma once

#include <QDateTime>
#include <QTemporaryDir>

#include "drive/Driver.h"
#include "kills/Case.h"

namespace nelka::kills {

/// What the player owns, and the values of the case's keys.
Json Holdings(drive::Driver& game, const Case& played);

/// Copies a profile, its server's data included, as it lies on the disk.
void CopyProfile(const QString& from, const QString& to);

/// A case played once without a kill. A kill leaves nothing but the files, so a copy of them at the end of a frame is
/// that frame's kill, and one run yields all of them.
class Recording {
public:
    struct Moment {
        int frame;
        QDateTime deviceTime;
        QDateTime serverTime;
        /// The running game had paid or taken something by then.
        bool hasChanged;
    };
    /// The files, and the frames through which they stayed like that.
    struct Remains {
        QString profile;
        std::vector<Moment> moments;
    };

    Recording(const Case& played, uint64_t seed);

    Json before;
    Json after;
    std::vector<Remains> remains;

private:
    void NoteFrame(drive::Driver& game, const Case& played);

    const QTemporaryDir folder;
    int copiedAtCommit = -1;
    /// What the files that are no databases held when they were copied last, such as the market's ledger of owed
    /// purchases: they change without a commit.
    QByteArray copiedFiles;
    int frame = 0;
};

}  // namespace nelka::kills
