/*
 * Filters text code point by code point, so `maxLength` counts characters beyond 16 bits as one.
 */
#include "social/PlayerText.h"

#include "engine/Persian.h"

namespace nelka {
namespace {

constexpr int maxStackedMarks = 2;

}  // namespace

QString PlayerText(const QString& text, int maxLength) {
    std::u32string kept;
    int stackedMarks = 0;
    for (const char32_t character : WithoutDirectionMarks(text).simplified().toUcs4()) {
        if (int(kept.size()) == maxLength) break;
        if (QChar::category(character) == QChar::Other_Control) continue;
        // Of five marks after a letter, two are kept. Dropped control characters don't restart the
        // count.
        stackedMarks = QChar::isMark(character) ? stackedMarks + 1 : 0;
        if (stackedMarks <= maxStackedMarks) kept += character;
    }
    return QString::fromStdU32String(kept);
}

}  // namespace nelka
