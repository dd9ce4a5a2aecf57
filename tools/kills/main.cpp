// Kills the game in the middle of wins, claims and purchases, and checks that nothing is lost and nothing paid twice.

#include <QCommandLineParser>
#include <cstdio>

#include "engine/Process.h"
#include "engine/Time.h"
#include "kills/Recording.h"

namespace nelka::kills {
namespace {

using drive::Driver;

constexpr double secondsToLookForAClaim = 10;

/// Does what can still be done of the claim, as a player would who is not sure that it went through.
void ClaimAgain(Driver& game, const Case& played) {
    // A claim that begins by waiting for its popup must not have it dismissed first.
    if (!played.claim.first().startsWith("dismiss")) game.Run({"gohome", "dismiss"});
    game.patience = secondsToLookForAClaim;
    for (const QString& line : played.claim) {
        try {
            game.Run(line);
        } catch (const Failure&) {
            if (game.faultCount > 0) throw;
        }
    }
}

QString Differences(const Json& found, const Json& expected) {
    QStringList lines;
    for (const auto& [name, value] : expected.items()) {
        if (found[name] != value)
            lines << QString("%1 is %2, not %3").arg(name.c_str(), ToJsonText(found[name]), ToJsonText(value));
    }
    return lines.join("; ");
}

void StartAfterKill(const Case& played, const Recording& run, const QString& remains, const Recording::Moment& kill) {
    const QTemporaryDir profile;
    CopyProfile(remains, profile.path());
    Driver game({.profile = profile.path(), .seed = uint64_t(kill.frame)});
    DeviceClock::Simulate(kill.deviceTime);
    game.SetServerTime(kill.serverTime);
    game.Run("start");
    if (!played.isRepeatable) ClaimAgain(game, played);
    game.Run({"gohome", "dismiss"});
    const Json holdings = Holdings(game, played);
    const bool cameTooSoon = played.isRepeatable && !kill.hasChanged && holdings == run.before;
    if (holdings != run.after && !cameTooSoon) throw Failure(Differences(holdings, run.after));
}

/// The kills go round the states that the files went through, so that one which lasts a single frame is not missed.
/// Returns how many of them did harm.
int Play(const Case& played, int killCount, uint64_t seed) {
    Recording run(played, seed);
    Random dice(seed);
    dice.Shuffle(run.remains);
    int harmful = 0;
    for (size_t done = 0; done < size_t(killCount); ++done) {
        const Recording::Remains& remains = run.remains[done % run.remains.size()];
        const Recording::Moment& kill = dice.Pick(remains.moments);
        try {
            StartAfterKill(played, run, remains.profile, kill);
        } catch (const Failure& failure) {
            std::printf("%s, killed at frame %d: %s\n", qUtf8Printable(played.name), kill.frame, failure.what());
            ++harmful;
        }
    }
    std::printf("%s: %d kills over %zu states, %d harmful. Unkilled, %s\n", qUtf8Printable(played.name), killCount,
                run.remains.size(), harmful, qUtf8Printable(Differences(run.after, run.before)));
    std::fflush(stdout);
    return harmful;
}

void Main() {
    QCommandLineParser flags;
    flags.setApplicationDescription("Kills the game while it pays. See docs/testing.md.");
    flags.addHelpOption();
    flags.addPositionalArgument("files", "Files of cases.", "FILE...");
    flags.addOptions({{"each", "How many kills in each case.", "N", "24"},
                      {"only", "The one case to play.", "NAME"},
                      {"seed", "The seed of all chance.", "N", "1"}});
    flags.process(QCoreApplication::arguments());

    int caseCount = 0;
    QStringList failed;
    for (const QString& path : flags.positionalArguments()) {
        for (const Case& played : ReadCases(path)) {
            if (flags.isSet("only") && played.name != flags.value("only")) continue;
            ++caseCount;
            try {
                if (Play(played, flags.value("each").toInt(), flags.value("seed").toULongLong()) > 0)
                    failed << played.name;
            } catch (const Failure& failure) {
                failed << played.name + " (unkilled: " + failure.Reason() + ')';
            }
        }
    }
    if (caseCount == 0) throw Failure("there is no case to play");
    if (!failed.isEmpty()) throw Failure("failed: " + failed.join(",\n  "));
}

}  // namespace
}  // namespace nelka::kills

int main(int argc, char** argv) {
    return nelka::Process::Main(argc, argv, nelka::Process::Headless, nelka::kills::Main);
}
