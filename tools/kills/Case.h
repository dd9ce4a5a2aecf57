#pragma once

#include <QStringList>
#include <vector>

namespace nelka::kills {

/// One way of being paid, as lines for drive. docs/testing.md has the form of a file of them.
struct Case {
    QString name;
    QStringList setUp;
    /// What the player does to be paid, from the home screen. The kills fall in here.
    QStringList claim;
    /// Doing it again rightly pays again, as a level or a purchase does.
    bool isRepeatable = false;
    /// Stored values that count among the player's belongings; one written `=QUERY` is the answer of that drive query.
    QStringList keys;
};

/// Throws a Failure for a file that cannot be read or is not of that form.
std::vector<Case> ReadCases(const QString& path);

}  // namespace nelka::kills
