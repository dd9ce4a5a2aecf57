/*
 * Runs a script against one game, a line at a time, from a file or standard input. Main reads the
 * flags and opens the script before it builds the driver, then hands over to RunScript, which
 * prints the answers as JSON on standard output. A line that fails ends the run with its number
 * and text.
 */
#include <QCommandLineParser>
#include <QFile>
#include <cstdio>

#include "drive/Driver.h"
#include "engine/Process.h"

namespace nelka::drive {
namespace {

Options ReadOptions(const QCommandLineParser& flags) {
    bool isNumber = false;
    // Text, fractions and negative numbers all fail this conversion, so they are refused instead
    // of becoming seed 0.
    const uint64_t seed = flags.value("seed").toULongLong(&isNumber);
    if (!isNumber) throw Failure("a seed is a whole number");
    return {flags.value("profile"), seed, ParseSize(flags.value("size")), flags.value("server")};
}

void RunScript(Driver& game, QFile& script) {
    int number = 0;
    // Only the end of the input reads as empty. A blank line still holds its line break, so it is
    // counted and the numbers in errors match the script.
    for (QByteArray line; !(line = script.readLine()).isEmpty();) {
        ++number;
        try {
            if (const std::optional<Json> answer = game.Run(QString::fromUtf8(line))) {
                std::puts(qUtf8Printable(ToJsonText(*answer)));
                // Output to a pipe is buffered in blocks; without the flush, a program that waits
                // for an answer before it sends the next line would hang.
                std::fflush(stdout);
            }
        } catch (const std::exception& error) {
            // One call with three arguments fills the places in a single pass, so a "%1" within
            // the script's own line stays as it is.
            throw Failure(QString("line %1 (%2): %3").arg(QString::number(number), line.trimmed(), error.what()));
        }
    }
}

void Main() {
    QCommandLineParser flags;
    flags.setApplicationDescription("Plays the game from a script, without a window. See docs/drive.md.");
    flags.addHelpOption();
    flags.addPositionalArgument("script", "The script; standard input when none is named.", "[SCRIPT]");
    flags.addOptions({{"profile", "The profile folder; by default a fresh temporary one.", "DIR"},
                      {"seed", "The seed of all chance.", "N", "1"},
                      {"size", "The screen in pixels.", "WxH", "540x960"},
                      {"server", "A game server to use in place of the embedded one.", "URL"},
                      {"server-key", "The key that a login to that server presents.", "KEY"},
                      {"content-url", "The folder of the downloadable content; by default the server's.", "URL"},
                      {"dev", "Show the developer overlay."}});
    flags.process(QCoreApplication::arguments());

    QFile script(flags.positionalArguments().value(0));
    const bool isOpen =
        script.fileName().isEmpty() ? script.open(stdin, QIODevice::ReadOnly) : script.open(QIODevice::ReadOnly);
    if (!isOpen) throw Failure("cannot read " + script.fileName());
    Driver game(ReadOptions(flags));
    // The settings have to be in place before the first line of the script can start the game.
    game.settings.dev = flags.isSet("dev");
    game.settings.serverKey = flags.value("server-key");
    game.settings.contentUrl = flags.value("content-url");
    RunScript(game, script);
    // A script may have quit the game itself.
    if (game.IsRunning()) game.Run("quit");
}

}  // namespace
}  // namespace nelka::drive

int main(int argc, char** argv) {
    return nelka::Process::Main(argc, argv, nelka::Process::Headless, nelka::drive::Main);
}
