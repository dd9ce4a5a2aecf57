#pragma once

#include "engine/Json.h"
#include "local_server/rankings/Periods.h"

#include <map>
#include <vector>

namespace nelka::local {

/// An entry of content/server/gift_codes.json.
struct GiftCode {
    QString Code;
    bool Public = false;  ///< offered to every player, as opposed to typed in by those who know it
    QDateTime StartDate;
    QDateTime ExpirationDate;
    std::int64_t MaxUse = 0;
    Json RewardConfig;  ///< handed to the game as it stands
};

/// The operator's settings under content/server.
class Seed {
public:
    Seed();

    const TournamentCalendar& Tournament() const { return tournament; }
    /// What the best sample rival reaches on that board in one period.
    std::int64_t TopRivalScore(const QString& boardId) const { return topRivalScores.at(boardId.toStdString()); }
    const std::vector<GiftCode>& GiftCodes() const { return giftCodes; }

private:
    TournamentCalendar tournament;
    std::map<std::string, std::int64_t> topRivalScores;
    std::vector<GiftCode> giftCodes;
};

}  // namespace nelka::local
