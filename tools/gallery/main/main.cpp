/*
 * Draws every wanted gallery entry into a PNG named after it. Main reads the flags, walks the
 * sorted entries, takes its share of them and gives each to Draw. One failing screen is reported
 * and skipped over, and the run as a whole fails at the end.
 */
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>

#include "engine/Process.h"
#include "gallery/Gallery.h"

namespace nelka::gallery {
namespace {

// Each picture gets a driver of its own, so nothing that one entry does to the game carries over
// to the next.
void Draw(const Entry& entry, QSize size, const QString& file) {
    drive::Driver game({.size = size});
    entry.Prepare(game);
    entry.Show(game);
    game.Shot(file);
    game.Run("quit");
}

void Main() {
    QCommandLineParser flags;
    flags.setApplicationDescription("Draws the game's screens, one PNG each.");
    flags.addHelpOption();
    flags.addPositionalArgument("OUT_DIR", "Where the pictures go.");
    flags.addPositionalArgument("NAME", "Only the screens whose names hold one of these.", "[NAME...]");
    flags.addOption({"size", "The screen in pixels.", "WxH", "540x960"});
    flags.addOption({"share", "Only every Nth screen, from the Kth on, so that several processes can share the work.",
                     "K/N", "1/1"});
    flags.process(QCoreApplication::arguments());
    QStringList names = flags.positionalArguments();
    // showHelp ends the process, so a first name is there to be taken below.
    if (names.isEmpty()) flags.showHelp(1);
    const QDir folder(names.takeFirst());
    if (!folder.mkpath(".")) throw Failure("cannot make " + folder.path());
    const QSize size = drive::ParseSize(flags.value("size"));

    const int share = flags.value("share").section('/', 0, 0).toInt();
    const int shareCount = flags.value("share").section('/', 1).toInt();
    // Text that is no number reads as 0, so "x/8" and a lone "3" are both refused. This also keeps
    // shareCount above zero for the remainder below.
    if (share < 1 || share > shareCount) throw Failure("a share is written as 2/8");
    // Several screens are drawn with the server down, and the log's complaints about that are no news.
    Log::SetThreshold(LogLevel::Fault);

    int position = 0, drawn = 0, failed = 0;
    for (const auto& [name, entry] : Entries()) {
        // Only wanted names advance the position. With 2/8 the entries at positions 1, 9 and 17
        // are taken; the map's sorted order gives every process the same numbering, so the shares
        // do not overlap.
        if (!IsWanted(name, names) || position++ % shareCount != share - 1) continue;
        try {
            Draw(entry, size, folder.filePath(name + ".png"));
            ++drawn;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(name), error.what());
            ++failed;
        }
    }
    // Drawing nothing counts as a failure too: a name that matches no entry, or a share left empty
    // because there are more shares than screens.
    if (failed > 0 || drawn == 0) throw Failure(QString("%1 screens drawn, %2 could not be").arg(drawn).arg(failed));
}

}  // namespace
}  // namespace nelka::gallery

int main(int argc, char** argv) {
    return nelka::Process::Main(argc, argv, nelka::Process::Headless, nelka::gallery::Main);
}
