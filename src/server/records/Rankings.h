#pragma once

#include "server/records/ServerTime.h"

namespace nelka {

enum class LeaderboardType { Weekly, Monthly, Global };
NELKA_ENUM(LeaderboardType, Weekly, Monthly, Global)

/// One player's place on a leaderboard or in the tournament.
struct LeaderboardRecord {
    QString ownerId;
    QString username;
    qint64 score = 0;
    qint64 rank = 0;        ///< from 1; 0 when the board does not track ranks
    QString metadata;       ///< JSON text
    ServerTime expiryTime;  ///< the end of the period, on a board that resets
};
NELKA_RECORD(LeaderboardRecord, (ownerId, "owner_id"), username, score, rank, metadata, (expiryTime, "expiry_time"))

/// The top of a ranking, and the player's own record, which may be among the top ones too.
struct LeaderboardRecordList {
    std::vector<LeaderboardRecord> records;
    std::vector<LeaderboardRecord> ownerRecords;
};
NELKA_RECORD(LeaderboardRecordList, records, (ownerRecords, "owner_records"))

}  // namespace nelka
