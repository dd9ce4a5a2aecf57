// Weeks of play, and their record.

#include "drive/Belongings.h"
#include "drive/Command.h"
#include "drive/journey/Traveller.h"
#include "engine/Time.h"

namespace nelka::drive {
namespace {

/// One line of a script lasts weeks here, so a failure says when it came.
void Travel(Driver& game, void (Traveller::*live)(int), int amount) {
    game.RequireRunning();
    auto& traveller = game.State<std::optional<Traveller>>();
    if (!traveller) traveller.emplace(game, game.State<Diary>());
    try {
        (*traveller.*live)(amount);
    } catch (const Failure& failure) {
        if (!game.IsRunning()) throw;
        game.State<Diary>().Sketch("failure");
        throw Failure(QString("%1; on %2 with %3")
                          .arg(failure.Reason(), DeviceClock::Now().toString(Qt::ISODate), ToJsonText(Belongings())));
    }
}

}  // namespace

DRIVE_COMMAND(diary_open) {
    game.State<Diary>().Open(game, qEnvironmentVariable("NELKA_SKETCHES"));
}

DRIVE_QUERY(diary) {
    return game.State<Diary>().Report();
}

DRIVE_COMMAND(journey) {
    Travel(game, &Traveller::TravelTo, words.Integer());
}

DRIVE_COMMAND(journey_days) {
    Travel(game, &Traveller::Linger, words.Integer());
}

}  // namespace nelka::drive
