/*
 * Finds and reads the shipped levels by index. The list of files is counted once and kept, but a
 * level is read and parsed anew on each call.
 */
#include "play/level/LevelInfo.h"

#include "engine/Assets.h"
#include "play/level/LevelText.h"

namespace nelka::LevelInfo {

int Count() {
    static const int count = int(Assets::List("content/levels").size());
    return count;
}

LevelSO BuiltIn(int index) {
    // File numbers start at 1 and have three digits: index 0 is 001.txt and index 41 is 042.txt.
    const QString path = QString("content/levels/%1.txt").arg(index + 1, 3, 10, QChar('0'));
    LevelSO level = LevelText::Parse(Assets::Read(path), path);
    LevelText::CheckFitsIndex(level, index, path);
    return level;
}

Difficulty DifficultyOf(int index) {
    return index >= 0 && index < Count() ? BuiltIn(index).difficulty : Difficulty::EASY;
}

}  // namespace nelka::LevelInfo
