#pragma once

#include <QString>

#include "play/level/LevelSO.h"

/// The text form of a level, which docs/content.md describes for designers.
namespace nelka::LevelText {

/// Reads a level and checks it against the limits of the board generator.
/// The Failure for a bad one gives `name`, the line and the reason.
LevelSO Parse(const QString& text, const QString& name);

/// Throws a Failure when a level cannot stand at that index: the first five need letters for all their faces.
void CheckFitsIndex(const LevelSO& level, int index, const QString& name);

/// Adds the tiles drawn in one row of characters to a layer, at grid row `y`.
void ParseRow(const QString& row, int y, CustomGrid& layer);

QString Write(const LevelSO& level);

}  // namespace nelka::LevelText
