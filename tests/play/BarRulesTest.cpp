/*
 * Checks the rules of the bar on short strings, without a board, a loop or animation. Read turns a
 * string into a PlainBar, and the tables ask BarRules what a landing leads to, where a new tile is
 * filed, how many tiles stay and whether that loses. Land changes the bar it is given, so each
 * case reads its own.
 */
#include "play/board/BarRules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace nelka {
namespace {

/// A bar written as letters in slot order: a capital has landed, a small letter is still flying.
PlainBar Read(std::string_view letters) {
    PlainBar bar;
    // "Ab" becomes face 0, landed, and face 1, still flying.
    for (const char letter : letters) bar.push_back({std::toupper(letter) - 'A', bool(std::isupper(letter))});
    return bar;
}

// `slot` counts from 0 and names the tile that lands. The bar may hold more tiles than `size`, as
// eight tiles in seven slots do while a triple is on its way.
struct LandingCase {
    const char* bar;
    int slot;
    int size;
    Landing outcome;
    const char* why;
};

TEST(BarRules, ALandingMatchesThreeLandedOfItsFaceOrElseMayFillTheBar) {
    using enum Landing;
    const LandingCase rulebook[] = {
        {"AAa", 2, 7, Triple, "the third of a face"},
        {"AaA", 1, 7, Triple, "the third wherever it stands"},
        {"AAbB", 2, 7, Stays, "two of a face"},
        {"AAaB", 3, 7, Stays, "a triple that is still flying does not match"},
        {"ABCDEFg", 6, 7, Lost, "seven faces in seven slots"},
        {"ABCDEFa", 6, 7, Lost, "the second of a face in the last slot"},
        {"AAaBCDEf", 7, 7, Stays, "a near tile overtakes the third of a triple"},
        {"AAaBCDEF", 2, 7, Triple, "the overtaken third still matches in an overfull bar"},
        {"ABCDEFGh", 7, 8, Lost, "a wide bar fills at eight"},
        {"ABCDEFgh", 7, 8, Stays, "a wide bar is not lost while one still flies"},
    };
    for (const auto& [letters, slot, size, outcome, why] : rulebook) {
        PlainBar bar = Read(letters);
        EXPECT_EQ(BarRules::Land(bar, slot, size), outcome) << letters << ": " << why;
        // The tile is marked as landed and is still in its slot even after a Triple, so Land
        // itself does not remove the three.
        EXPECT_TRUE(bar[slot].landed) << letters;
    }
}

TEST(BarRules, ATileIsFiledBehindTheLastOfItsFace) {
    const std::tuple<const char*, char, int> rulebook[] = {
        {"", 'A', 0}, {"AB", 'A', 1}, {"ABB", 'B', 3}, {"AB", 'C', 2}, {"AaB", 'A', 2},
    };
    for (const auto& [letters, face, slot] : rulebook) {
        // The slot is the index to insert at: in "AaB" the flying 'a' counts like a landed one, so
        // another A goes to 2. A face that is not in the bar goes to the end.
        EXPECT_EQ(BarRules::FilingSlot(Read(letters), face - 'A'), slot) << letters << " + " << face;
    }
}

TEST(BarRules, WhatStaysCountsFlyingTilesAndLosesOnlyOnceTheyHaveLanded) {
    // Whole triples do not stay, even while one of them flies: of the five tiles in "AAaBB" three
    // go and two stay. Eight A leave 8 - 6 = 2, which with B and C makes 4.
    const std::tuple<const char*, int, int, bool, bool> rulebook[] = {
        // bar, size, staying, going to lose, lost
        {"AAA", 7, 0, false, false},      {"AAAA", 7, 1, false, false},       {"AAaBB", 7, 2, false, false},
        {"ABCDEFg", 7, 7, true, false},   {"ABCDEFG", 7, 7, true, true},      {"ABCDEFG", 8, 7, false, false},
        {"AAaBCDEF", 7, 5, false, false}, {"AAAAAAAABC", 7, 4, false, false},
    };
    for (const auto& [letters, size, staying, goingToLose, lost] : rulebook) {
        const PlainBar bar = Read(letters);
        EXPECT_EQ(BarRules::StayingTiles(bar), staying) << letters;
        EXPECT_EQ(BarRules::IsGoingToLose(bar, size), goingToLose) << letters << " in " << size;
        EXPECT_EQ(BarRules::IsLost(bar, size), lost) << letters << " in " << size;
    }
}

}  // namespace
}  // namespace nelka
