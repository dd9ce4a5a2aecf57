/*
 * Lists the ways in which a JSON value or a string of bytes can be spoiled, and applies a chosen
 * one. WoundsOf and Inflict share Walk, which names each value by its path, and Harmed, which
 * makes the spoiled value. As both build paths the same way, a wound listed for some data finds
 * its field in that data again.
 */
#include "damage/Harm.h"

#include <QRegularExpression>

namespace nelka::damage {
namespace {

/// It still fits an int, so that the reader's own check of the range does not catch it.
constexpr qint64 hugeInt = std::numeric_limits<int>::max();
/// A larger object is a map, such as the progress copy, whose members are harmed all at once only.
constexpr size_t mostFields = 40;

using Visitor = std::function<void(const QString& path, Json& value)>;

// Only an object or a list counts, so a text such as "5" or "true" gives nothing and stays a plain
// value.
std::optional<Json> JsonInside(const Json& value) {
    const std::optional<Json> inner = value.is_string() ? ParseJson(value.get<QString>()) : std::nullopt;
    return inner && inner->is_structured() ? inner : std::nullopt;
}

/// Visits the innermost values first.
void Walk(Json& value, const QString& path, const Visitor& visit) {
    if (std::optional<Json> inner = JsonInside(value)) {
        const Json before = *inner;
        Walk(*inner, path + '>', visit);
        // Written anew only after a change inside, so that an untouched text keeps its exact
        // characters.
        if (*inner != before) value = ToJsonText(*inner);
    } else if (value.is_array()) {
        for (Json& item : value) Walk(item, path + "[]", visit);
    } else if (value.is_object()) {
        for (auto& [name, member] : value.get_ref<Json::object_t&>()) {
            // Members with the same step share a path and are harmed together: room_1 and room_2
            // both become room_#.
            const QString step = value.size() > mostFields ? "#" : WithoutNumbers(QString::fromStdString(name));
            Walk(member, path + '.' + step, visit);
        }
    }
    // Coming last, the visitor can replace the whole value without the walk descending into the
    // replacement.
    visit(path, value);
}

Json HarmNumber(Harm harm, const Json& number) {
    switch (harm) {
        case Harm::Mistyped: return "many";
        case Harm::Negative: return -7;
        case Harm::Zero: return 0;
        // A number above 1073741823 gets the largest qint64 instead, because the limit of an int
        // would change it little, or not at all if it is that limit.
        case Harm::Huge: return number > hugeInt / 2 ? Json(std::numeric_limits<qint64>::max()) : Json(hugeInt);
        default: return number;
    }
}

Json HarmText(Harm harm, const QString& text) {
    const bool isDate = QDateTime::fromString(text, Qt::ISODate).isValid();
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    if (harm == Harm::Mistyped) return Json::array({7});
    if (harm == Harm::Empty) return "";
    if (harm == Harm::Unknown) return "unheard-of";
    // A number kept as text stays a text: with Negative, "12" becomes "-7".
    if (isNumber) return ToJsonText(HarmNumber(harm, number));
    if (isDate && harm == Harm::Zero) return "0001-01-01T00:00:00Z";
    if (isDate && harm == Harm::Huge) return "9999-12-31T23:59:59Z";
    // Only a text with an object or a list inside is cut. What else reaches this line comes back
    // as it was.
    return harm == Harm::Truncated && JsonInside(text) ? text.left(text.size() / 2) : text;
}

// A harm that does not fit the type returns the value unchanged, which WoundsOf takes as no wound.
Json Harmed(Harm harm, Json value) {
    if (value.is_number()) return HarmNumber(harm, value);
    if (value.is_string()) return HarmText(harm, value.get<QString>());
    if (harm == Harm::Mistyped) return 7;
    if (harm == Harm::Empty && value.is_structured()) value.clear();
    // A list of five keeps its first two items.
    if (harm == Harm::Truncated && value.is_array()) value.get_ref<Json::array_t&>().resize(value.size() / 2);
    return value;
}

bool IsLeaf(const Json& value) {
    return value.is_primitive() && !JsonInside(value);
}

QByteArray HarmPlainText(Harm harm, const QByteArray& bytes) {
    static const QRegularExpression number(R"((?<=[ =])\d+\b)");
    if (harm == Harm::Empty) return {};
    if (harm == Harm::Unknown) return bytes + "\nunheard-of\n";
    // Each whole number after a space or an equals sign gets the same value: with Zero, "size=540
    // 3" becomes "size=0 0". Latin-1 maps every byte to one character and back, so the other bytes
    // survive.
    return QString::fromLatin1(bytes).replace(number, ToJsonText(HarmNumber(harm, 1))).toLatin1();
}

}  // namespace

std::set<Wound> WoundsOf(const Json& value) {
    std::set<Wound> wounds;
    Json copy = value;
    Walk(copy, {}, [&](const QString& path, Json& field) {
        for (const Harm harm : EnumValues<Harm>()) {
            // Leaves out what would change nothing, such as Negative on a boolean.
            if (Harmed(harm, field) == field) continue;
            wounds.insert({path, harm});
            // A single value at the root is already named by the empty path, so "*" would only
            // repeat it.
            if (!path.isEmpty() && IsLeaf(field)) wounds.insert({"*", harm});
        }
    });
    return wounds;
}

Json Inflict(const Wound& wound, Json value) {
    Walk(value, {}, [&](const QString& path, Json& field) {
        if (wound.field == "*" ? IsLeaf(field) : path == wound.field) field = Harmed(wound.harm, field);
    });
    return value;
}

std::set<Wound> WoundsOf(const QByteArray& bytes) {
    std::set<Wound> wounds;
    if (const std::optional<Json> json = ParseJson(bytes)) {
        wounds = WoundsOf(*json);
        // Harmed does not cut an object, but the bytes of any document can be cut, so this wound
        // is added here and Inflict handles it before parsing.
        wounds.insert({{}, Harm::Truncated});
        return wounds;
    }
    for (const Harm harm : EnumValues<Harm>()) {
        // Bytes that are not JSON have no fields, so each harm is tried on the whole and kept if
        // the bytes differ.
        if (Inflict({{}, harm}, bytes) != bytes) wounds.insert({{}, harm});
    }
    return wounds;
}

QByteArray Inflict(const Wound& wound, const QByteArray& bytes) {
    if (wound.field.isEmpty() && wound.harm == Harm::Truncated) return bytes.left(bytes.size() / 2);
    const std::optional<Json> json = ParseJson(bytes);
    if (!json) return HarmPlainText(wound.harm, bytes);
    const Json harmed = Inflict(wound, *json);
    // Without a change the given bytes go back, since writing the JSON anew could alter its
    // spacing and pass for harm.
    return harmed == *json ? bytes : ToJsonText(harmed).toUtf8();
}

QString WithoutNumbers(QString name) {
    // Matches a lower-case UUID, digits that do not follow a letter, and digits at the end:
    // "level12" becomes "level#", and "mp3_7" becomes "mp3_#".
    static const QRegularExpression number(R"([0-9a-f]{8}-[0-9a-f-]{27}|(?<![A-Za-z])\d+|\d+$)");
    return name.replace(number, "#");
}

}  // namespace nelka::damage
