#pragma once

#include <QtGlobal>
#include <algorithm>
#include <climits>
#include <vector>

#include "engine/Random.h"

namespace nelka {

/// The row whose share of the running total of `Chance` holds `draw`, counted from 1; null when none does.
template <class Row>
const Row* RowAtDraw(const std::vector<Row>& rows, int draw) {
    qint64 before = 0;
    for (const Row& row : rows) {
        if (before < draw && draw <= before + row.Chance) return &row;
        before += row.Chance;
    }
    return nullptr;
}

/// Draws from 1 up to but not including the total, so the last row is one unit short of its weight.
template <class Row>
const Row* DrawRow(const std::vector<Row>& rows, Random& random) {
    qint64 total = 0;
    for (const Row& row : rows) total += row.Chance;
    return RowAtDraw(rows, random.Range(1, int(std::clamp<qint64>(total, 0, INT_MAX))));
}

}  // namespace nelka
