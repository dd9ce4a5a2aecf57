#pragma once

#include <QStringList>

namespace nelka {

/// The level's input gate: the names of whatever keeps the player waiting. A name may stand several times.
class InputBlockers {
public:
    void Add(const QString& name) { names << name; }
    /// Takes one occurrence away, if there is one.
    void Remove(const QString& name) { names.removeOne(name); }
    void Clear() { names.clear(); }

    bool Contains(const QString& name) const { return names.contains(name); }
    bool IsEmpty() const { return names.isEmpty(); }
    const QStringList& Names() const { return names; }

private:
    QStringList names;
};

/// The names that more than one part of the level looks for.
namespace Blocker {
inline const QString lose = "Lose";
inline const QString magnet = "MagnetAnimation";
inline const QString kite = "KiteAnimation";
}  // namespace Blocker

}  // namespace nelka
