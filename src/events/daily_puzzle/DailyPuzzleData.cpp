/*
 * Loads and checks the puzzle and chest tables, and looks up a date's level, its background and a
 * chest's rewards. The level table is indexed by Persian month and day and ignores the year. The
 * checks demand the shape that the lookups index into: twelve months in order, a full set of days
 * in each, and five backgrounds.
 */
#include "events/daily_puzzle/DailyPuzzleData.h"

#include "engine/Art.h"
#include "engine/Assets.h"
#include "events/daily_puzzle/PersianMonth.h"
#include "play/level/LevelText.h"

namespace nelka {

NELKA_ENUM(MonthName, None, Farvardin, Ordibehesht, Khordad, Tir, Mordad, Shahrivar, Mehr, Aban, Azar, Day, Bahman,
           Esfand)
NELKA_RECORD(DailyPuzzleLevelsInformation, (layout, "LevelSO"), secondsTime)
NELKA_RECORD(DailyPuzzleLevels, (monthName, "MonthName"), dailyPuzzleLevelsInformation)
NELKA_RECORD(LevelListDailyPuzzleData, dailyPuzzleLevels, dailyBGSprite)
NELKA_RECORD(DailyPuzzleData, firstChestRewards, secondChestRewards, thirdChestRewards)

namespace {

// A leap year gives Esfand its 30th day, so the table must hold 366 puzzles. In a common year that
// last entry is not reached.
constexpr int leapYear = 1403;
constexpr int backgroundCount = 5;

QString LayoutPath(const QString& layout) {
    return "content/daily_puzzle/layouts/" + layout + ".txt";
}

void CheckMonth(const DailyPuzzleLevels& levels, int month) {
    // The field is named by its index in the list, from 0, so Farvardin is reported as
    // dailyPuzzleLevels[0].
    const QString field = QString("dailyPuzzleLevels[%1]").arg(month - 1);
    const int days = PersianMonth{leapYear, month}.Days();
    // The cast relies on None being 0 in MonthName, which makes Farvardin 1 and Esfand 12. This
    // also proves that the months are in order, as LevelOf finds them by position alone.
    Require(levels.monthName == MonthName(month), field, "must be " + EnumName(MonthName(month)));
    Require(std::ssize(levels.dailyPuzzleLevelsInformation) == days, field, QString("must have %1 days").arg(days));
    for (const DailyPuzzleLevelsInformation& day : levels.dailyPuzzleLevelsInformation) {
        Require(Assets::Exists(LayoutPath(day.layout)), field, "there is no " + LayoutPath(day.layout));
        Require(day.secondsTime > 0, field, "secondsTime must be above 0");
    }
}

void CheckChest(const RewardList& rewards, const QString& field, int most) {
    Require(!rewards.empty(), field, "must not be empty");
    Require(std::ssize(rewards) <= most, field, QString("can hold at most %1 rewards").arg(most));
    for (const auto& [type, amount] : rewards) {
        Require(IsKnownReward(type) && type != BundleRewardType::Multiple, field, "cannot hold " + EnumName(type));
        Require(amount > 0, field, "an amount must be above 0");
    }
}

}  // namespace

LevelSO DailyPuzzleLevelsInformation::LoadLevel() const {
    return LevelText::Parse(Assets::Read(LayoutPath(layout)), LayoutPath(layout));
}

const DailyPuzzleLevelsInformation& LevelListDailyPuzzleData::LevelOf(QDate date) const {
    // Months and days count from 1 but the lists from 0: 12 Mehr, in month 7, reads entry 11 of
    // month entry 6.
    return dailyPuzzleLevels.at(PersianMonth::Of(date).month - 1)
        .dailyPuzzleLevelsInformation.at(GetPersianDay(date) - 1);
}

const QString& LevelListDailyPuzzleData::BackgroundOf(QDate date) const {
    // Unlike LevelOf, this takes the Gregorian day, as day() is given no calendar. Days 1 to 5 use
    // pictures 0 to 4, and day 6 starts again at 0.
    return dailyBGSprite.at((date.day() - 1) % backgroundCount);
}

LevelListDailyPuzzleData LevelListDailyPuzzleData::Load() {
    return LoadContent<LevelListDailyPuzzleData>("daily_puzzle/levels.json");
}

void LevelListDailyPuzzleData::Check() const {
    // Comes before the loop, which indexes the months with no bounds check of its own.
    Require(dailyPuzzleLevels.size() == 12, "dailyPuzzleLevels", "must have 12 months");
    for (int month = 1; month <= 12; ++month) CheckMonth(dailyPuzzleLevels[month - 1], month);
    Require(dailyBGSprite.size() == backgroundCount, "dailyBGSprite", "must have 5 pictures");
    for (const QString& name : dailyBGSprite) Require(Art::Exists(name), "dailyBGSprite", "there is no " + name);
}

const RewardList& DailyPuzzleData::RewardsOf(int chest) const {
    // Chests count from 0, and an index other than 0 or 1 gives the third chest.
    return chest == 0 ? firstChestRewards : chest == 1 ? secondChestRewards : thirdChestRewards;
}

DailyPuzzleData DailyPuzzleData::Load() {
    return LoadContent<DailyPuzzleData>("daily_puzzle/chests.json");
}

void DailyPuzzleData::Check() const {
    CheckChest(firstChestRewards, "firstChestRewards", mostRewards[0]);
    CheckChest(secondChestRewards, "secondChestRewards", mostRewards[1]);
    CheckChest(thirdChestRewards, "thirdChestRewards", mostRewards[2]);
}

}  // namespace nelka
