/*
 * Reads a file of cases in one pass: `section` points at the list that plain lines join, first a
 * case's set-up and, after its `claim` line, its claim.
 */
#include "kills/Case.h"

#include <QFile>

#include "drive/Words.h"

namespace nelka::kills {

std::vector<Case> ReadCases(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Failure("cannot read " + path);
    std::vector<Case> cases;
    QStringList* section = nullptr;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        drive::Words words(line);
        if (words.AtEnd()) continue;
        const QString first = words.Word();
        if (first == "case") {
            // `section` points into the vector, which may move its cases when it grows; setting it
            // anew with each added case keeps it valid.
            section = &cases.emplace_back(Case{.name = words.Word()}).setUp;
        } else if (!section) {
            throw Failure(path + " does not begin with a case");
        } else if (first == "claim") {
            Case& current = cases.back();
            current.isRepeatable = words.OneOf({"once", "again"}) == 1;
            while (!words.AtEnd()) current.keys << words.Word();
            section = &current.claim;
        } else {
            section->append(line.trimmed());
        }
    }
    // Claims are checked last, since a case ends only with the next one or the file.
    for (const Case& read : cases) {
        if (read.claim.isEmpty()) throw Failure(read.name + " claims nothing");
    }
    return cases;
}

}  // namespace nelka::kills
