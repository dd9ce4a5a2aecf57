#pragma once

#include <set>

#include "engine/Json.h"

namespace nelka::damage {

/// What can be done to a value. A huge number is also an unknown member of any enumeration.
enum class Harm { Truncated, Mistyped, Negative, Zero, Huge, Empty, Unknown };
NELKA_ENUM(Harm, Truncated, Mistyped, Negative, Zero, Huge, Empty, Unknown)

/// One harm to one field, which is named by its path, as in ".rewards[].amount". A path leads into JSON that is kept
/// inside a text, and means all items of a list. The empty path is the whole value, and "*" each of its fields at once.
struct Wound {
    QString field;
    Harm harm = Harm::Truncated;

    bool IsCoarse() const { return field.isEmpty() || field == "*"; }
    bool operator<(const Wound& other) const { return std::tie(field, harm) < std::tie(other.field, other.harm); }
};
NELKA_RECORD(Wound, field, harm)

/// All the wounds that would change the value.
std::set<Wound> WoundsOf(const Json& value);
Json Inflict(const Wound& wound, Json value);

/// The same for the bytes of a file or a reply, which need not be JSON.
std::set<Wound> WoundsOf(const QByteArray& bytes);
QByteArray Inflict(const Wound& wound, const QByteArray& bytes);

/// Names that differ only in their numbers are one family: "room_#.json".
QString WithoutNumbers(QString name);

}  // namespace nelka::damage
