// Makes the game's levels and measures them with the bot. Run it from the project's root; see docs/content.md.

#include <QFile>
#include <QSaveFile>
#include <iostream>

#include "level_maker/Curve.h"
#include "level_maker/Maker.h"
#include "play/level/LevelText.h"

namespace nelka::maker {
namespace {

constexpr int checkedDeals = 200;

// The number is padded to three digits, so 7 gives content/levels/007.txt. The path is relative
// and resolves only from the project's root.
QString LevelPath(int number) {
    return QString("content/levels/%1.txt").arg(number, 3, 10, QChar('0'));
}

QString ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// QSaveFile gathers the text in a temporary file and puts it in place only on commit, so a failure
// on the way leaves an older file as it was.
void WriteFile(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

std::vector<Shape> ReadShapes() {
    return ParseShapes(ReadFile("tools/level_maker/shapes.txt"));
}

int Make(int first, int last) {
    const std::vector<Shape> shapes = ReadShapes();
    for (int number = first; number <= last; ++number) WriteFile(LevelPath(number), MakeLevel(number, shapes));
    return 0;
}

int MakeDailyLayouts() {
    const std::vector<Shape> shapes = ReadShapes();
    for (int i = 0; i < int(shapes.size()); ++i) {
        // Small shapes are passed over but not removed, because MakeDailyLayout looks its shape up
        // by index in the full list.
        if (shapes[i].IsSmall()) continue;
        const QString name = QString(shapes[i].name).replace(' ', '_');
        WriteFile("content/daily_puzzle/layouts/" + name + ".txt", MakeDailyLayout(i, shapes));
    }
    return 0;
}

/// What most players meet: the difficulty rules add a face.
double WinRateWithExtraFace(LevelSO level, Random& dice) {
    // The level came by value, so the extra face does not reach the caller's copy.
    ++level.LastStage().typeNumbersToShow;
    return bot::WinRate(level, checkedDeals, dice);
}

/// Plays every level on deals that the maker never saw, and fails when one is outside its promised band.
int Check() {
    std::vector<Measure> curve;
    int misses = 0;
    // The first missing number ends the run: with 001 to 040 and 042 on disk, 042 is not checked.
    for (int number = 1; QFile::exists(LevelPath(number)); ++number) {
        const LevelSO level = LevelText::Parse(ReadFile(LevelPath(number)), LevelPath(number));
        // The seed depends on the number alone, so a rerun starts from the same dice. The rate
        // with an extra face draws on from them, after the plain one.
        Random dice(1'000'000 + number);
        const double rate = bot::WinRate(level, checkedDeals, dice);
        const bool kept = PromisedBand(number, level.difficulty).Holds(rate);
        curve.push_back({level.difficulty, rate, level.stageOne.TileCount() + level.stageTwo.TileCount()});
        std::cout << "level " << number << ": " << curve.back().tiles << " tiles, "
                  << level.LastStage().typeNumbersToShow << " faces, wins " << 100 * rate << " %, with one face more "
                  << 100 * WinRateWithExtraFace(level, dice) << " %" << (kept ? "\n" : "  OUTSIDE ITS BAND\n");
        misses += !kept;
    }
    // Without this, a run from the wrong folder would count no misses and pass.
    if (curve.empty()) throw std::runtime_error("there is no " + LevelPath(1).toStdString());
    WriteFile("docs/level_curve.svg", DrawCurve(curve));
    return misses == 0 ? 0 : 1;
}

int Run(const QStringList& words) {
    if (words == QStringList{"check"}) return Check();
    if (words == QStringList{"daily"}) return MakeDailyLayouts();
    const int first = words.value(1).toInt();
    // With no third word the second serves for both, so "make 5" makes level 5 alone. A missing or
    // unreadable number becomes 0 and falls through to the usage text.
    const int last = words.value(2, words.value(1)).toInt();
    if (words.value(0) == "make" && first >= 1 && last >= first) return Make(first, last);
    std::cerr << "usage: level_maker make FIRST [LAST] | level_maker check | level_maker daily\n";
    return 2;
}

}  // namespace
}  // namespace nelka::maker

int main(int argc, char** argv) try {
    return nelka::maker::Run(QStringList(argv + 1, argv + argc));
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
