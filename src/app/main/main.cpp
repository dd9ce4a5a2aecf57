/*
 * Reads the settings, plays one game and turns the outcome into an exit status. An unusable
 * profile is handled in Play, where the process and the loop still exist for showing the failure;
 * other exceptions reach main, which prints them and returns 1.
 */
#include <QRandomGenerator>
#include <cstdio>

#include "app/App.h"
#include "core/saving/StartFailure.h"
#include "engine/Assets.h"
#include "engine/Loop.h"
#include "engine/Process.h"

using namespace nelka;

namespace {

/// The exit status.
int Play(int& argc, char** argv, const Settings& settings) {
    // Must precede App, which loads the game's content as it is constructed.
    Assets::SetOverrideFolder(settings.overrides);
    const Process process(argc, argv, Process::Windowed);
    Loop loop(QRandomGenerator::system()->generate64());
    try {
        // The App is a temporary, so it is destroyed at the end of this line, before the loop and
        // the process.
        App(settings, {}).Run();
        return 0;
    } catch (const UnusableProfile& failure) {
        std::fprintf(stderr, "nelka: %s\n", failure.what());
        StartFailure::Show(failure.cause, settings.profile);
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The settings are read before Qt looks for a display, so that --help and a bad value need none.
    QStringList flags;
    for (int index = 1; index < argc; ++index) flags << QString::fromLocal8Bit(argv[index]);
    // Looked for before the settings are read, so a bad value elsewhere does not keep the help
    // from showing.
    if (flags.contains("--help") || flags.contains("-h")) {
        std::fputs(qUtf8Printable(Settings::Help()), stdout);
        return 0;
    }
    try {
        return Play(argc, argv, Settings::Read(flags, QProcessEnvironment::systemEnvironment()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nelka: %s\n", error.what());
        return 1;
    }
}
