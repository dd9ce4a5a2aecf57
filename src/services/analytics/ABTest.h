#pragma once

#include <vector>

#include "engine/Record.h"

namespace nelka {

class Random;

enum class ABTestIDS { None, DinamicDifficulty, LiveOps };
NELKA_ENUM(ABTestIDS, None, DinamicDifficulty, LiveOps)

/// One variant of an A/B test.
struct ABTestGroup {
    int Chance = 0;  ///< its weight
    QString Value;   ///< what is recorded as the player's group
};
NELKA_RECORD(ABTestGroup, Chance, Value)

/// The A/B test that the operators run.
struct ABTestData {
    QString ID;
    std::vector<ABTestGroup> Variants;
};
NELKA_RECORD(ABTestData, ID, Variants)

/// The player's group in each test, kept on the device.
namespace ABTestAssignment {

/// Draws the player's variant, unless the one drawn earlier is still among the test's.
void Assign(const ABTestData& test, Random& random);
std::optional<QString> GroupOf(ABTestIDS test);

}  // namespace ABTestAssignment
}  // namespace nelka
