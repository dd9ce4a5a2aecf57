#pragma once

#include <vector>

#include "play/level/LevelSO.h"

namespace nelka {

class Board;

/// Puts the tiles of a stage on an empty board.
namespace BoardBuilder {

/// Creates the layers, top one first, and the packs below them. The tiles have no faces yet.
void GenerateTiles(Board& board, const LevelStage& stage);

/// Gives tile after tile the next of these faces.
void SetFaces(Board& board, const std::vector<int>& faces);

/// Makes that many triples of random tiles golden, deals `faceCount` random faces to the others and shuffles.
void Deal(Board& board, int unlockedFaces, int faceCount, int goldenTriples);

/// Whole triples for `tileCount` tiles, of so many faces as there is room for. The newest face is never dealt.
std::vector<int> FindTypesWithCount(int unlockedFaces, int faceCount, int tileCount);

}  // namespace BoardBuilder
}  // namespace nelka
