// Starting and ending the game, and letting time pass.

#include <QTimeZone>

#include "core/overlay/ClientCoordinator.h"
#include "core/startup/GameInitializer.h"
#include "drive/Command.h"
#include "drive/Finder.h"
#include "engine/Time.h"

namespace nelka::drive {
namespace {

/// "+90s", "-30m", "+9h" or "+3d" from `now`, or an ISO time.
QDateTime ReadMoment(const QString& word, const QDateTime& now) {
    static const std::map<QChar, qint64> unitSeconds = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    // An empty word fails startsWith, so back() is not reached for it.
    bool isShift = (word.startsWith('+') || word.startsWith('-')) && unitSeconds.contains(word.back());
    // The sign stays with the number: "-30m" gives -30, and times 60 that is 1800 seconds back.
    // toInt clears isShift when the middle is no number, so "+xd" is then read as an ISO time and
    // refused.
    const qint64 count = isShift ? word.chopped(1).toInt(&isShift) : 0;
    const QDateTime moment =
        isShift ? now.addSecs(count * unitSeconds.at(word.back())) : QDateTime::fromString(word, Qt::ISODate);
    if (!moment.isValid()) throw Failure(QString("'%1' is no time").arg(word));
    return moment;
}

}  // namespace

DRIVE_COMMAND(start) {
    game.Launch();
    game.WaitUntil("the main menu",
                   [] { return GameInitializer::Instance().aciveScene() == Scenes::MainMnu || ShownOverlay(); });
}

// Unlike `start`, this returns without waiting for the menu or an overlay.
DRIVE_COMMAND(launch) {
    game.Launch();
}

DRIVE_COMMAND(quit) {
    game.Stop(true);
}

DRIVE_COMMAND(kill) {
    game.Stop(false);
}

DRIVE_COMMAND(device) {
    game.settings.deviceId = words.Word();
}

DRIVE_COMMAND(wait) {
    game.Wait(words.Number());
}

DRIVE_COMMAND(clock) {
    enum { Device, Server };
    // The first two words match the enum. "both" is 2, which equals neither, so both conditions
    // below hold.
    const int which = words.OneOf({"device", "server", "both"});
    const QString moment = words.Word();
    if (which != Server) DeviceClock::Simulate(ReadMoment(moment, DeviceClock::UtcNow()));
    // A shift counts from the server's own time, so "+9h" for both keeps the gap between the two
    // clocks.
    if (which != Device) game.SetServerTime(ReadMoment(moment, game.ServerTime()));
}

DRIVE_COMMAND(zone) {
    const QString name = words.Word();
    if (!QTimeZone(name.toUtf8()).isValid()) throw Failure(QString("there is no zone '%1'").arg(name));
    DeviceClock::SetZone(name);
}

}  // namespace nelka::drive
