#pragma once

#include "local_server/rankings/Periods.h"

#include <vector>

namespace nelka::local {

class Accounts;
class Seed;
class Storage;

enum class Board { Weekly, Monthly, AllTime, Tournament };

/// The board's id in the protocol, such as "weekly_leaderboard".
QString IdOf(Board board);
std::optional<Board> FindBoard(const QString& id);

/// One player's line on a board.
struct Standing {
    QString owner;
    std::int64_t score = 0;
    std::int64_t submissions = 0;
    Millis created = 0;
    Millis updated = 0;
};

/// The three leaderboards and the tournament's: who stands where, and what the best get when a period ends.
class Rankings {
public:
    Rankings(Context& context, const Seed& seed, Accounts& accounts, Storage& storage)
        : context(context), seed(seed), accounts(accounts), storage(storage) {}

    Period PeriodAt(Board board, Millis time) const;

    /// Adds to the player's score of the current period. Between two tournaments a score counts for nothing.
    void AddScore(Board board, const QString& owner, std::int64_t score);
    /// Players and sample rivals, best first; of two equal scores the earlier one ranks higher.
    std::vector<Standing> Standings(Board board, Period period);

    /// Sets the rank rewards aside for every period that has ended, once.
    void PayEndedPeriods();
    /// Sets one rank reward aside in the player's object, as the end of a period does.
    void Reward(Board board, const QString& owner, int rank);

private:
    void Pay(Board board, Period period);
    void AskForPhoneNumber(const QString& owner);

    Context& context;
    const Seed& seed;
    Accounts& accounts;
    Storage& storage;
};

}  // namespace nelka::local
