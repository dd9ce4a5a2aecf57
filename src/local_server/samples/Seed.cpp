/*
 * Loads the gift codes and the ranking settings from content files when a Seed is built. The
 * ranking settings are read into a struct of their own and turned into the calendar and the top
 * scores that Rankings uses.
 */
#include "local_server/samples/Seed.h"

#include "engine/Assets.h"

#include <QDateTime>

namespace nelka::local {

NELKA_RECORD(GiftCode, Code, Public, StartDate, ExpirationDate, MaxUse, RewardConfig)

namespace {

struct RankingSettings {
    QDateTime firstTournamentStart;
    int tournamentDays = 0;
    int daysShownAsEnded = 0;
    int daysShownAsUpcoming = 0;
    std::map<std::string, std::int64_t> topRivalScores;

    void Check() const {
        Require(firstTournamentStart.isValid(), "firstTournamentStart", "is missing");
        // A tournament of 0 days would contain no moment, and the rivals' progress is divided by
        // the length of the period.
        Require(tournamentDays > 0, "tournamentDays", "must be above 0");
        Require(daysShownAsEnded >= 0 && daysShownAsUpcoming >= 0, "daysShownAs...", "must not be negative");
    }
};
NELKA_RECORD(RankingSettings, firstTournamentStart, tournamentDays, daysShownAsEnded, daysShownAsUpcoming,
             topRivalScores)

}  // namespace

Seed::Seed() : giftCodes(LoadContent<std::vector<GiftCode>>("server/gift_codes.json")) {
    const auto settings = LoadContent<RankingSettings>("server/rankings.json");
    // Filled by position, so the order has to be that of TournamentCalendar: start in
    // milliseconds, then the running, ended and upcoming days.
    tournament = {settings.firstTournamentStart.toMSecsSinceEpoch(), settings.tournamentDays, settings.daysShownAsEnded,
                  settings.daysShownAsUpcoming};
    // The keys have to be the ids that IdOf gives, one for each board whose standings are asked
    // for, as TopRivalScore throws on a missing one.
    topRivalScores = settings.topRivalScores;
}

}  // namespace nelka::local
