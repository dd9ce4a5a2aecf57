#pragma once

#include <vector>

namespace nelka {

/// The face of every golden tile: they match one another and nothing else.
constexpr int goldenFace = 666;

/// Deals `tileCount` tiles in whole triples, using the chosen faces in turn.
inline std::vector<int> DealTriples(const std::vector<int>& chosenFaces, int tileCount) {
    std::vector<int> dealt;
    for (int triple = 0; triple < tileCount / 3; ++triple) {
        dealt.insert(dealt.end(), 3, chosenFaces[triple % chosenFaces.size()]);
    }
    return dealt;
}

}  // namespace nelka
