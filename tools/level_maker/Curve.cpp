#include "level_maker/Curve.h"

#include <algorithm>
#include <cmath>

namespace nelka::maker {
namespace {

constexpr int openingLevels = 10;

Difficulty DifficultyOf(int number) {
    if (number <= openingLevels || number % 5 != 0) return Difficulty::EASY;
    return number % 10 == 0 && number >= 30 ? Difficulty::VERYHARD : Difficulty::HARD;
}

/// Between two hard levels the easy ones climb from a breather to a small challenge. Every aim lies high in
/// its band, because from level 16 on the difficulty rules deal nearly every player one face more than is written.
Band AimOf(int number, Difficulty difficulty) {
    if (number <= openingLevels) return {0.99, 1};
    if (difficulty == Difficulty::HARD) return {0.51, 0.56};
    if (difficulty == Difficulty::VERYHARD) return {0.27, 0.32};
    const double low = 0.97 - (number % 5) * std::min(0.0225, 0.015 + number / 2000.0);
    return {low, low + 0.06};
}

int TilesOf(int number, Difficulty difficulty) {
    const int opening[openingLevels] = {18, 24, 30, 36, 42, 45, 48, 54, 57, 60};
    if (number <= openingLevels) return opening[number - 1];
    const double usual = 54 + 54 * std::sqrt((number - openingLevels) / double(levelCount));
    return difficulty == Difficulty::EASY ? int(usual) + 6 * (number % 5 - 2) : int(usual) + 6 + 15 * int(difficulty);
}

/// Easy levels meet new faces slowly. A hard one takes them as fast as the journey chests bring them, less the five
/// that stay spare for the difficulty additions: with fewer faces it could only be made hard by being long.
int MaxFacesOf(int number, Difficulty difficulty) {
    if (number <= openingLevels) return 3 + number / 2;
    const int steps = difficulty == Difficulty::EASY ? (number - 1) / 25 : (number + 9) / 12;
    return std::min(10 + 2 * steps, 18);
}

QString Dot(int index, const Measure& level) {
    const char* colours[] = {"#2eaa6a", "#f08a24", "#c2309a"};
    return QString(
               R"(<rect x="%1" y="%2" width="2" height="%3" fill="#d9d2c5"/><circle cx="%4" cy="%5" r="3" fill="%6"/>)")
        .arg(59 + 3 * index)
        .arg(340 - level.tiles / 3)
        .arg(level.tiles / 3)
        .arg(60 + 3 * index)
        .arg(340 - 300 * level.winRate)
        .arg(colours[int(level.difficulty)]);
}

}  // namespace

Plan PlanFor(int number) {
    Plan plan;
    plan.difficulty = DifficultyOf(number);
    plan.aim = AimOf(number, plan.difficulty);
    plan.tiles = TilesOf(number, plan.difficulty);
    plan.maxFaces = MaxFacesOf(number, plan.difficulty);
    plan.packs = number >= 8 && (number % 6 == 2 || (number > 60 && number % 6 == 5));
    plan.goldenTriples = number >= 12 && number % 3 != 2 ? std::min(3, 1 + number / 50) : 0;
    plan.twoStages = number >= 18 && (number % 9 == 0 || (number > 100 && number % 9 == 4));
    return plan;
}

Band PromisedBand(int number, Difficulty difficulty) {
    const Band bands[] = {{0.70, 1}, {0.35, 0.65}, {0.15, 0.40}};
    return number <= openingLevels ? Band{0.95, 1} : bands[int(difficulty)];
}

QString DrawCurve(const std::vector<Measure>& levels) {
    const QString text = R"(<text x="%1" y="%2" text-anchor="middle">%3</text>)";
    QString svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 980 380" font-family="sans-serif" font-size="13">)"
        "\n<rect width=\"980\" height=\"380\" fill=\"#fffaf0\"/>\n";
    svg += text.arg(500).arg(22).arg(
        "The bot's win rate by level: EASY green, HARD orange, VERYHARD purple. Grey: tiles.");
    for (int percent = 0; percent <= 100; percent += 20) {
        svg += QString(R"(<path d="M55 %1H965" stroke="#e6dfd0"/>)").arg(340 - 3 * percent);
        svg += text.arg(30).arg(344 - 3 * percent).arg(QString::number(percent) + " %") + '\n';
    }
    for (int number = 25; number <= int(levels.size()); number += 25)
        svg += text.arg(57 + 3 * number).arg(362).arg(number);
    for (int i = 0; i < int(levels.size()); ++i) svg += '\n' + Dot(i, levels[i]);
    return svg + "\n</svg>\n";
}

}  // namespace nelka::maker
