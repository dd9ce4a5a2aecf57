/*
 * Cuts one line of a script into values, from left to right. The readers build on Word(), which
 * takes its piece off `rest`, so the order of calls must follow the order of the words.
 */
#include "drive/Words.h"

namespace nelka::drive {

QString Words::Word() {
    if (AtEnd()) throw Failure("the line ends too soon");
    const bool isQuoted = StartsWithQuote();
    const qsizetype end = isQuoted ? rest.indexOf('"', 1)
                                   : std::ranges::find_if(rest, [](QChar c) { return c.isSpace(); }) - rest.begin();
    if (end < 0) throw Failure("a double quote is not closed");
    // With `"a b" c` the closing quote is at 4: left(4) and mid(1) give `a b`, and mid(5) leaves
    // `c`. Without quotes nothing extra is cut.
    const QString word = rest.left(end).mid(isQuoted);
    rest = rest.mid(end + isQuoted).trimmed();
    return word;
}

int Words::OneOf(const QStringList& choices) {
    const QString word = Word();
    if (!choices.contains(word)) throw Failure(QString("expected %1, not '%2'").arg(choices.join('|'), word));
    return int(choices.indexOf(word));
}

double Words::Number() {
    const QString word = Word();
    bool isNumber = false;
    const double number = word.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number)) throw Failure(QString("expected a number, not '%1'").arg(word));
    return number;
}

int Words::Integer() {
    return ReadJson<int>(Json(Number()));
}

Json Words::JsonValue() {
    const QString text = Rest();
    // A comment may follow, and a text may hold a '#': the longest beginning that is JSON counts.
    for (qsizetype end = text.size(); end > 0; end = text.lastIndexOf('#', end - 1)) {
        // For `{"a":"#1"} # note` the whole text fails, then the part before the last '#' parses.
        if (std::optional<Json> value = ParseJson(text.left(end))) return *value;
    }
    throw Failure(QString("expected JSON, not '%1'").arg(text));
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw Failure(QString("'%1' is too much").arg(rest));
}

}  // namespace nelka::drive
