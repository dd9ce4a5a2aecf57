// The traveller's calendar, and what meets them at the home screen.

#include "core/ServiceLocator.h"
#include "drive/Belongings.h"
#include "drive/Finder.h"
#include "drive/WayOut.h"
#include "drive/journey/Traveller.h"
#include "economy/energy/EnergyManager.h"
#include "engine/Time.h"
#include "home/menu/MenuPort.h"

namespace nelka::drive {
namespace {

constexpr int attemptsPerSitting = 5;
/// The sittings after which they stay away, and for how many days.
const std::map<int, int> absences = {{9, 3}, {19, 9}, {45, 31}};
constexpr double readingSeconds = 1.2;
constexpr double quietSeconds = 1.5;
constexpr int mostPopupsInARow = 12;

bool IsHomeIdle() {
    return MenuPort::Find() && MenuPort::Find()->IsIdle();
}

}  // namespace

void Traveller::TravelTo(int levelCount) {
    while (Owned("Level") < levelCount) LiveHalfADay(levelCount);
    diary.NoteBelongings();
}

// Two halves make a day. The level is never below 0, so the limit of 0 keeps PlayLevels from
// playing while the visits, the decorating and the errands go on.
void Traveller::Linger(int days) {
    for (int half = 0; half < 2 * days; ++half) LiveHalfADay(0);
}

void Traveller::LiveHalfADay(int levelCount) {
    const bool isEvening = sitting % 2 == 1;
    if (!isEvening) Visit("tournamentButton");  // the day's quests are dealt when they are looked at
    PlayLevels(levelCount);
    Decorate();
    if (isEvening) {
        RunErrands();
        diary.NoteBelongings();
    }
    const int daysAway = absences.contains(sitting) ? absences.at(sitting) : 0;
    // A morning is followed by 8 hours and an evening by 16, together one day. After sitting 9, an
    // evening, the gap is 24 * 3 + 16 = 88 hours.
    ComeBackAfter(24 * daysAway + (isEvening ? 16 : 8));
}

void Traveller::PlayLevels(int levelCount) {
    // The level is read again before each attempt, so the sitting ends early once the goal is
    // reached.
    for (int attempt = 0; attempt < attemptsPerSitting && Owned("Level") < levelCount; ++attempt) {
        if (!ServiceLocator::Find<EnergyManager>().CanPlay()) return diary.Note("out of hearts");
        PlayLevel();
    }
}

/// Phones end a game in order, without a word, or not at all.
void Traveller::ComeBackAfter(int hours) {
    const QString leave = QStringList{"quit", "kill", "quit", "focus off"}[sitting % 4];
    // Sitting 19 picks `focus off` (19 % 4 = 3), but its 24 * 9 + 16 = 232 hours are too long for
    // that, so the game quits and starts afresh.
    const bool staysAlive = leave == "focus off" && hours < 24;
    game.Run(staysAlive || leave == "kill" ? leave : "quit");
    game.Run(QString("clock both +%1h").arg(hours));
    game.Run(staysAlive ? "focus on" : "start");
    ++sitting;
    Arrive();
    // Rounds down to a step of 20: level 47 is sketched as 40.
    diary.Sketch(QString("home_from_level_%1").arg(Owned("Level") / 20 * 20));
}

/// Sits through the rewards and the popups, until the home screen is theirs.
void Traveller::Arrive() {
    QStringList popups;
    Persist(
        game, [&](Driver&) { Greet(popups); },
        [lastBusy = Time::RealTime()]() mutable {
            // A busy moment starts the quiet time over, so a gap between two popups does not pass
            // for the end unless it lasts 1.5 seconds.
            if (!IsHomeIdle()) lastBusy = Time::RealTime();
            return Time::RealTime() - lastBusy >= quietSeconds;
        });
    diary.NoteWelcome(popups);
    if (popups.size() > mostPopupsInARow) throw Failure("too many popups in a row: " + popups.join(' '));
    if (!IsUncovered(FindNode("MainMenuUI.playButton"))) throw Failure("the home screen is idle, but locked");
}

void Traveller::Greet(QStringList& popups) {
    // Weak, because the popup may be destroyed during the reading time below.
    const Weak<Overlay> popup = ShownOverlay();
    const QString name = popup ? ClassName(*popup) : QString();
    // A name is greeted once per arrival; the loading panel and a popup met again go straight to
    // Decline.
    if (popup && name != "Panel_GameLoading" && !popups.contains(name)) {
        popups << name;
        game.Wait(readingSeconds);
        // It closed while being read; the next round greets whatever follows.
        if (!popup || popup->IsClosing()) return;
        if (ShownOverlay() != popup.Get())
            throw Failure(name + " is interrupted: " + ToJsonText(*game.Run("overlays")));
        if (FindNode("dialogueSkipBtn")) throw Failure(name + " interrupts a dialogue");
        diary.Sketch(name);
        Collect();
    }
    Decline(game);
}

bool Traveller::Sees(const QString& name) const {
    return CanTap(FindNode(name));
}

void Traveller::Press(const QString& name) {
    for (const QString& line : {"until " + name, "tap " + name}) game.Run(line);
    game.Wait(0.8);
}

int Traveller::Owned(const QString& what) const {
    return Belongings().at(what);
}

}  // namespace nelka::drive
