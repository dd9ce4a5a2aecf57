/*
 * Parses text into JSON trees and supplies the plain functions on which the templates of Json.h
 * rest. The readers check the kind of a value through Expect, which throws a Mismatch with an
 * empty path. As that exception passes through ForEachItem and ForEachMember, each puts its own
 * step in front, so the path grows from the inside out.
 */
#include "engine/Json.h"

#include <cmath>

namespace nelka {
namespace {

/// Copying and printing a tree recurse, so hostile text must not be able to make a deep one.
constexpr int deepestNesting = 64;

/// A scan of its own, because with a depth callback the parser takes quadratic time over a long list of objects.
bool IsTooDeep(const QByteArray& text) {
    int depth = 0;
    bool inString = false;
    // The scan ends at the bracket that takes the depth to 65, so 64 nested lists pass and 65 do
    // not.
    for (const char *c = text.begin(), *end = text.end(); c < end && depth <= deepestNesting; ++c) {
        if (*c == '"') {
            inString = !inString;
        } else if (!inString) {
            depth += (*c == '[' || *c == '{') - (*c == ']' || *c == '}');
        } else if (*c == '\\') {
            // Steps over the escaped character, so that an escaped quote does not end the string.
            // After a backslash in the last byte c lands one past the end, which is why the loop
            // compares with < and not with !=.
            ++c;
        }
    }
    return depth > deepestNesting;
}

}  // namespace

Json ParseJsonOrThrow(const QByteArray& text) {
    if (IsTooDeep(text)) throw Failure("nested too deeply");
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // The library starts its messages with a bracketed exception id; only what follows the
        // first "] " is kept.
        throw Failure(QString::fromUtf8(error.what()).section("] ", 1));
    }
}

std::optional<Json> ParseJson(const QByteArray& text) {
    if (text.isEmpty()) return std::nullopt;
    try {
        return ParseJsonOrThrow(text);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::optional<Json> ParseJson(const QString& text) {
    return ParseJson(text.toUtf8());
}

const Json& Member(const Json& object, const char* name) {
    // The caller gets a reference, so the null for an absent member has to outlive the call.
    static const Json null;
    const auto found = object.find(name);
    return found == object.end() ? null : *found;
}

namespace json_detail {

Mismatch::Mismatch(const QString& path, const QString& problem)
    : Failure(path.isEmpty() ? problem : path + ": " + problem), path(path), problem(problem) {}

// A path "name" inside "[2]" becomes "[2].name", and that inside "items" becomes "items[2].name":
// no dot goes before a bracket.
Mismatch Mismatch::Inside(const QString& step) const {
    const bool needsDot = !path.isEmpty() && !path.startsWith('[');
    return {step + (needsDot ? "." : "") + path, problem};
}

void Expect(bool holds, const char* kind) {
    if (!holds) throw Mismatch({}, QString("expected ") + kind);
}

qint64 ReadInteger(const Json& json, qint64 lowest, qint64 highest) {
    qint64 number = 0;
    bool isWhole = false;
    if (json.is_string()) {
        number = ReadText(json).toLongLong(&isWhole);
    } else if (json.is_number_integer()) {
        number = json.get<qint64>();
        // An unsigned number above the range of qint64 comes out negative here, and so counts as
        // no whole number.
        isWhole = number >= 0 || !json.is_number_unsigned();
    } else if (json.is_number_float()) {
        const double real = json.get<double>();
        // Below 9e15, which is less than 2 to the 53rd, a double holds whole numbers exactly. So
        // 3.0 reads as 3, while 3.5 and 1e16 are refused.
        isWhole = std::abs(real) < 9e15 && real == std::trunc(real);
        number = isWhole ? qint64(real) : 0;
    }
    Expect(isWhole, "a whole number");
    Expect(number >= lowest && number <= highest, "a number within range");
    return number;
}

double ReadNumber(const Json& json) {
    if (json.is_number()) return json.get<double>();
    bool isNumber = false;
    const double number = json.is_string() ? ReadText(json).toDouble(&isNumber) : 0;
    Expect(isNumber && std::isfinite(number), "a number");
    return number;
}

bool ReadBool(const Json& json) {
    Expect(json.is_boolean(), "true or false");
    return json.get<bool>();
}

QString ReadText(const Json& json) {
    Expect(json.is_string(), "a text");
    return QString::fromStdString(json.get_ref<const std::string&>());
}

QDateTime ReadTime(const Json& json) {
    const QDateTime time = QDateTime::fromString(ReadText(json), Qt::ISODateWithMs);
    Expect(time.isValid(), "an ISO 8601 time");
    return time;
}

Json WriteText(const QString& text) {
    return text.toStdString();
}

Json WriteTime(const QDateTime& time) {
    // An invalid time becomes null, which ReadField skips, so a record read back keeps its default
    // there.
    if (!time.isValid()) return {};
    // With its offset written out, the moment stays the same when the device changes its zone.
    return WriteText(time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs));
}

QString Dump(const Json& json) {
    // Compact, on one line. Bytes that are no valid UTF-8 are replaced, where the default handler
    // would throw.
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void ForEachItem(const Json& list, const std::function<void(const Json&)>& read) {
    Expect(list.is_array(), "a list");
    for (size_t index = 0; index < list.size(); ++index) {
        try {
            read(list[index]);
        } catch (const Mismatch& mismatch) {
            throw mismatch.Inside(QString("[%1]").arg(index));
        }
    }
}

void ForEachMember(const Json& object, const std::function<void(const QString&, const Json&)>& read) {
    Expect(object.is_object(), "an object");
    for (const auto& [key, member] : object.items()) {
        const QString name = QString::fromStdString(key);
        try {
            read(name, member);
        } catch (const Mismatch& mismatch) {
            throw mismatch.Inside(name);
        }
    }
}

void Put(Json& object, const std::string& name, Json value) {
    object[name] = std::move(value);
}

}  // namespace json_detail
}  // namespace nelka
