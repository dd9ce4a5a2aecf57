/*
 * Turns the text form of a level into a LevelSO and back. Parse hands each line to a Reader, which
 * keeps the current stage and row between lines, and then checks the limits that concern the level
 * as a whole. Faults of any kind surface as a Failure that names the level, with the line where
 * one is known. Write produces the same keywords and rows that the Reader understands.
 */
#include "play/level/LevelText.h"

#include <QStringList>
#include <algorithm>
#include <map>

#include "engine/Failure.h"

namespace nelka::LevelText {
namespace {

// Choice casts a position in these lists to the enum, and Write indexes them by the enum's value,
// so their order must match Difficulty and Direction.
const QStringList difficultyNames = {"EASY", "HARD", "VERYHARD"};
const QStringList directionNames = {"N", "E", "S", "W"};
constexpr int usualWidth = 16;
constexpr int largestNumber = 99;
constexpr char firstFace = 'A';
constexpr char lastFace = 'Y';

void Require(bool holds, const QString& reason) {
    if (!holds) throw Failure(reason);
}

int Number(const QString& word) {
    bool ok = false;
    const int number = word.toInt(&ok);
    Require(ok && number >= 0 && number <= largestNumber, "'" + word + "' is not a whole number from 0 to 99");
    return number;
}

double Decimal(const QString& word) {
    bool ok = false;
    const double number = word.toDouble(&ok);
    // The range test also refuses infinity and not-a-number, since neither compares as at most 99.
    Require(ok && std::abs(number) <= largestNumber, "'" + word + "' is not a number");
    return number;
}

template <class Enum>
Enum Choice(const QString& word, const QStringList& names) {
    Require(names.contains(word), "'" + word + "' is not one of " + names.join(", "));
    return Enum(names.indexOf(word));
}

/// Builds a level from its lines, one at a time.
class Reader {
public:
    LevelSO level;

    void Read(const QString& line) {
        // Keywords begin with a small letter; rows begin with a dot, a bracket or a capital. The
        // line must not be empty, which Parse sees to.
        if (line.front().isLower()) return ReadKeyword(line.split(' ', Qt::SkipEmptyParts));
        Require(!Stage().grid.empty(), "a row needs a 'layer' line above it");
        ParseRow(line, row, Stage().grid.back());
        // A tile is two steps high, so rows lie two apart: under "layer 1" they stand at y = 1, 3,
        // 5. A gap needs a row of dots, because a blank line never gets here and does not advance
        // the row.
        row += 2;
    }

private:
    void ReadKeyword(const QStringList& words) {
        const auto is = [&](const char* keyword, int values) {
            // The number of values must match exactly, which tells "golden 4" (a fixed amount)
            // from "golden 2 4" (the bounds).
            return words[0] == keyword && words.size() == values + 1;
        };
        if (is("difficulty", 1)) {
            level.difficulty = Choice<Difficulty>(words[1], difficultyNames);
        } else if (is("golden", 1)) {
            level.goldenTilesNumber = Number(words[1]);
        } else if (is("golden", 2)) {
            level.goldenTileMinAmount = Number(words[1]);
            level.goldenTileMaxAmount = Number(words[2]);
        } else if (is("camera", 1) && words[1] == "auto") {
            level.cameraSizeMode = CameraSizeMode::Auto;
        } else if (is("camera", 3)) {
            ReadCamera(words);
        } else if (is("stage", 2) && words[1] == "faces") {
            // The count goes up first, so that Stage() below already means the new stage. A third
            // stage line fails here.
            Require(++stages <= 2, "a level has at most two stages");
            Stage().typeNumbersToShow = Number(words[2]);
        } else if (is("layer", 1)) {
            Stage().grid.emplace_back();
            row = Number(words[1]);
        } else if (is("pack", 4)) {
            const GridPoint place{Number(words[1]), Number(words[2])};
            Stage().tilePacks.push_back({place, Choice<Direction>(words[3], directionNames), Number(words[4])});
        } else {
            Require(false, "cannot read '" + words.join(' ') + "'");
        }
    }

    void ReadCamera(const QStringList& words) {
        level.cameraSizeMode = CameraSizeMode::Costum;
        level.cameraSize = Decimal(words[1]);
        level.cameraPositionX = Decimal(words[2]);
        level.cameraPositionY = Decimal(words[3]);
        Require(level.cameraSize > 0, "the camera's size must be above 0");
    }

    LevelStage& Stage() {
        Require(stages > 0, "a 'stage' line must come first");
        return stages == 1 ? level.stageOne : level.stageTwo;
    }

    int stages = 0;
    int row = 0;
};

void CheckStage(const LevelStage& stage) {
    const int tiles = stage.TileCount();
    // The layers must exist even when packs supply tiles, since a stage of packs alone has no
    // board.
    Require(!stage.grid.empty() && tiles > 0, "a stage has no tiles");
    Require(tiles % 3 == 0, QString("a stage has %1 tiles, which is no multiple of 3").arg(tiles));
    Require(stage.typeNumbersToShow >= 1, "a stage needs at least one face");

    const std::vector<int> faces = stage.FixedFaces();
    // Faces come from the layers but the tile count includes packs. A half-lettered stage fails
    // here, and so does a lettered one whose packs hold tiles.
    Require(faces.empty() || int(faces.size()) == tiles, "either every tile of a stage has a letter or none");
    for (int face : faces) Require(std::ranges::count(faces, face) % 3 == 0, "a letter does not come in whole triples");
}

void CheckLimits(const LevelSO& level) {
    CheckStage(level.stageOne);
    // A second stage that asks for faces but has no layers is checked as well, so it fails instead
    // of being silently dropped.
    if (level.stageTwo.typeNumbersToShow > 0 || level.HasSecondStage()) CheckStage(level.stageTwo);

    const int golden = std::max(level.goldenTilesNumber, level.goldenTileMaxAmount);
    Require(level.goldenTileMinAmount <= level.goldenTileMaxAmount, "the golden bounds are the wrong way round");
    // Golden amounts are triples, taken at their largest: bounds of 2 and 4 need a last stage of
    // at least 12 tiles.
    Require(3 * golden <= level.LastStage().TileCount(), "there are more golden tiles than tiles");
    Require(golden == 0 || level.LastStage().FixedFaces().empty(), "a stage with letters cannot have golden tiles");
}

// Draws the tiles into rows of text keyed by y. It expects rows an even distance apart, as parsing
// leaves them; an empty layer becomes a lone "layer 0" line.
QStringList WriteLayer(const CustomGrid& layer) {
    std::map<int, QString> rows;
    for (size_t i = 0; i < layer.tilesPosition.size(); ++i) {
        const auto [x, y] = layer.tilesPosition[i];
        const QString tile = layer.tileTypes.empty() ? "[]" : QString(2, QChar(firstFace + layer.tileTypes[i]));
        // The row is padded with dots until the tile fits, then two of them are replaced: a tile
        // at x = 3 starts after three dots. A row grows past 16 characters only for tiles further
        // right.
        rows[y] = rows[y].leftJustified(std::max(usualWidth, x + 2), '.').replace(x, 2, tile);
    }
    const int top = rows.empty() ? 0 : rows.begin()->first;
    const int bottom = rows.empty() ? -1 : rows.rbegin()->first;
    QStringList lines = {QString("layer %1").arg(top)};
    // A y without tiles yields a row of dots, which keeps the rows below it at their height when
    // read back.
    for (int y = top; y <= bottom; y += 2) lines << rows[y].leftJustified(usualWidth, '.');
    return lines;
}

QStringList WriteStage(const LevelStage& stage) {
    QStringList lines = {"", QString("stage faces %1").arg(stage.typeNumbersToShow)};
    for (const CustomGrid& layer : stage.grid) lines << WriteLayer(layer);
    for (const auto& [place, direction, numbers] : stage.tilePacks) {
        lines << QString("pack %1 %2 %3 %4").arg(place.x).arg(place.y).arg(directionNames[int(direction)]).arg(numbers);
    }
    return lines;
}

}  // namespace

void ParseRow(const QString& row, int y, CustomGrid& layer) {
    for (int x = 0; x < row.size(); ++x) {
        if (row[x] == '.') continue;
        const QString tile = row.mid(x, 2);
        // A lettered tile is the same capital twice, from AA for face 0 to YY for face 24. "AB" is
        // refused, and so is a single character at the end of a row.
        const bool lettered = tile == QString(2, row[x]) && row[x] >= firstFace && row[x] <= lastFace;
        Require(lettered || tile == "[]", "'" + tile + "' is not a tile");
        // The extra step in x skips the tile's second character, so "AAAA" gives two tiles, at x =
        // 0 and x = 2.
        layer.tilesPosition.push_back({x++, y});
        if (lettered) layer.tileTypes.push_back(tile[0].unicode() - firstFace);
    }
}

LevelSO Parse(const QString& text, const QString& name) {
    Reader reader;
    QString where;
    try {
        int number = 0;
        for (const QString& written : text.split('\n')) {
            where = QString(", line %1").arg(++number);
            // Anything after a semicolon is dropped. Dots at the start of a row survive the
            // trimming, so columns keep their x.
            const QString line = written.section(';', 0, 0).trimmed();
            if (!line.isEmpty()) reader.Read(line);
        }
        where.clear();
        // By now no single line is to blame, so the position was cleared and the message carries
        // only the name.
        CheckLimits(reader.level);
    } catch (const Failure& failure) {
        throw Failure(name + where + ": " + failure.Reason());
    }
    return reader.level;
}

void CheckFitsIndex(const LevelSO& level, int index, const QString& name) {
    // Both the first and the last stage must be lettered, which is the same stage in a level with
    // one. Indexes 0 to 4 need this; later levels may have letters or not.
    const bool lettered = !level.stageOne.FixedFaces().empty() && !level.LastStage().FixedFaces().empty();
    Require(lettered || index >= LevelSO::fixedLevelCount, name + ": one of the first five levels needs letters");
}

QString Write(const LevelSO& level) {
    QStringList lines = {"difficulty " + difficultyNames[int(level.difficulty)]};
    if (level.goldenTilesNumber > 0) lines << QString("golden %1").arg(level.goldenTilesNumber);
    if (level.goldenTileMaxAmount > 0) {
        lines << QString("golden %1 %2").arg(level.goldenTileMinAmount).arg(level.goldenTileMaxAmount);
    }
    // The default camera gets no line, because a new LevelSO already holds it when the text is
    // parsed again.
    if (level.cameraSizeMode == CameraSizeMode::Auto) lines << "camera auto";
    if (level.cameraSizeMode == CameraSizeMode::Costum) {
        lines << QString("camera %1 %2 %3").arg(level.cameraSize).arg(level.cameraPositionX).arg(level.cameraPositionY);
    }
    lines << WriteStage(level.stageOne);
    if (level.HasSecondStage()) lines << WriteStage(level.stageTwo);
    return lines.join('\n') + '\n';
}

}  // namespace nelka::LevelText
