#pragma once

#include "engine/Behaviour.h"
#include "server/records/Rankings.h"

namespace nelka {

/// One player's place in any ranking: picture, name, score and rank. Its template has the property `isSelf`.
class RankingRow : public Behaviour {
public:
    /// A record without a rank is that of a player who has not scored yet.
    virtual void Setup(const LeaderboardRecord& record);

protected:
    QString playerId;
    qint64 place = 0;

private:
    const Node avatar = Child<Node>("avatar");
    const RtlLabel profileName = Child<RtlLabel>("profileName");
    const Label cupCount = Child<Label>("cupCount");
    const Label rank = Child<Label>("rank");
};

}  // namespace nelka
