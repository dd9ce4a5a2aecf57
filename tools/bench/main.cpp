// Measures the game on the software renderer, at 540x960 unless told, and prints one JSON object. Use a release build.

#include <QCommandLineParser>
#include <QProcess>
#include <cstdio>

#include "bench/Meters.h"
#include "bench/Parts.h"
#include "engine/Process.h"

namespace nelka::bench {
namespace {

// The keys are the PART words of the command line and also what a child process is told to run.
// With no PART given they set the order too, which a std::map keeps alphabetical.
const std::map<QString, Json (*)(const Request&)> parts = {
    {"live", MeasureLiveGame},   {"board", MeasureBoard},   {"menu", MeasureMenu}, {"leaderboard", MeasureLeaderboard},
    {"screens", MeasureScreens}, {"growth", MeasureGrowth}, {"rest", MeasureRest}};

/// Begins the command line of a part's own process: PART PROFILE STARTED_AT SIZE [SCREEN...] follow.
constexpr std::string_view ownProcessFlag = "--own-process";

void RunPart() {
    Log::SetThreshold(LogLevel::Fault);
    const QStringList words = QCoreApplication::arguments();
    // Word 0 is the program and word 1 the flag, so the part stands at 2 and the screen names
    // begin at 6. These positions must match the list that InOwnProcess builds.
    const Request request{.profile = words.value(3),
                          .startedAtNs = words.value(4).toLongLong(),
                          .screens = words.mid(6),
                          .size = drive::ParseSize(words.value(5))};
    // The parent parses all of standard output as JSON, so a part must print nothing else there.
    std::puts(parts.at(words.value(2))(request).dump().c_str());
}

/// The day before, a player far into the game has been in it.
void MakeProfile(const QString& folder) {
    drive::Driver game({.profile = folder});
    game.Run({"player 120", "clock both +1d", "start", "dismiss", "quit"});
}

// Blocks until the child ends, however long that takes, and returns its figures. The temporary
// folders are deleted when this returns, so they outlive the child that uses them. A crash or a
// non-zero exit code throws before the output is parsed.
Json InOwnProcess(const QString& part, const QString& size, const QStringList& screens,
                  QProcessEnvironment environment) {
    const QTemporaryDir profile;
    MakeProfile(profile.path());
    // The screens begin with nothing kept by an earlier run: what they keep is measured too.
    const QTemporaryDir cache;
    if (part == "screens") environment.insert("XDG_CACHE_HOME", cache.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The clock is read only after the profile is made, so that the game played for it does not
    // count as start-up time.
    const QStringList words{ownProcessFlag.data(), part, profile.path(), QString::number(SteadyNanoseconds()), size};
    process.start(QCoreApplication::applicationFilePath(), words + screens);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) throw Failure(part + " has failed");
    return Json::parse(process.readAllStandardOutput().toStdString());
}

/// As it was before this process chose its own backends.
QProcessEnvironment PartsEnvironment() {
    // Filled at the first call and kept, so later changes to this process's variables do not reach
    // the parts.
    static const QProcessEnvironment environment = [] {
        QProcessEnvironment given = QProcessEnvironment::systemEnvironment();
        given.insert("QT_QUICK_BACKEND", "software");
        if (!given.contains("DISPLAY")) given.insert("QT_QPA_PLATFORM", "offscreen");
        return given;
    }();
    return environment;
}

void RunAll() {
    QCommandLineParser flags;
    flags.setApplicationDescription("Measures the game's speed. The details go to standard error.");
    flags.addHelpOption();
    flags.addPositionalArgument("PART", "Only these: live, board, menu, leaderboard, screens, growth, rest.",
                                "[PART...]");
    flags.addOption({"screen", "Only the screens whose names hold this.", "NAME"});
    flags.addOption({"size", "The screen in pixels, for the screens at rest.", "WxH", "540x960"});
    flags.process(QCoreApplication::arguments());
    QStringList wanted = flags.positionalArguments();
    if (wanted.isEmpty()) std::ranges::copy(std::views::keys(parts), std::back_inserter(wanted));
    Log::SetThreshold(LogLevel::Fault);

    Json figures = Json::object();
    // The parts run one after another, so they do not compete for the processor.
    for (const QString& part : wanted) {
        if (!parts.contains(part)) throw Failure("there is no part " + part);
        const Json answer = InOwnProcess(part, flags.value("size"), flags.values("screen"), PartsEnvironment());
        for (auto figure = answer.begin(); figure != answer.end(); ++figure) {
            // Rounds to one decimal, as 16.64 to 16.6. Where two parts answer the same name, as
            // board and menu do with frame_p99_ms, the larger value stays: 16.6 and 12.3 give
            // 16.6.
            const double value = std::round(figure->get<double>() * 10) / 10;
            figures[figure.key()] = std::max(value, figures.value(figure.key(), value));
        }
    }
    std::puts(figures.dump().c_str());
}

}  // namespace
}  // namespace nelka::bench

int main(int argc, char** argv) {
    using namespace nelka;
    // The program starts itself again for each part, and the flag tells such a child from the run
    // that a user began. Both comparisons go through a string_view, since two plain pointers would
    // compare by address.
    if (argc > 2 && argv[1] == bench::ownProcessFlag) {
        const bool isWindowed = argv[2] == std::string_view("live") || argv[2] == std::string_view("rest");
        return Process::Main(argc, argv, isWindowed ? Process::Windowed : Process::Headless, bench::RunPart);
    }
    // Called for its effect: it fixes the snapshot before Process::Main can change the variables,
    // and RunAll gets the same one later.
    bench::PartsEnvironment();
    return Process::Main(argc, argv, Process::Headless, bench::RunAll);
}
