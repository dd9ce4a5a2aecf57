/*
 * Reads untrusted JSON through typed getters that check before they convert. The constructor
 * guarantees that a Fields wraps an object, and the getters find their value through Member or
 * List. A null member gets the type's empty value, while a wrong type, size or range ends in a
 * Refusal that names the member.
 */
#include "local_server/api/Fields.h"

#include "local_server/api/Refusal.h"

#include <algorithm>
#include <limits>

namespace nelka::local {
namespace {

void RequireMember(bool valid, const char* name) {
    if (!valid) {
        throw Refusal(ErrorCode::BadInput, "Invalid value for \"" + std::string(name) + "\".");
    }
}

// Converting a larger unsigned number to a signed one would wrap: 18446744073709551615 would
// become -1 and could then pass a range check.
bool FitsSigned(const Json& number) {
    return !number.is_number_unsigned() || number.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max();
}

}  // namespace

Json ParseUntrusted(std::string_view text) {
    return ParseJson(QByteArray(text.data(), qsizetype(text.size()))).value_or(Json());
}

// A character outside the basic plane takes two QChars, a high and a low surrogate. Leaving out
// the low one counts the pair once: "a" and one such emoji are 3 QChars but 2 characters.
qsizetype CharacterCount(const QString& text) {
    return std::ranges::count_if(text, [](QChar c) { return !c.isLowSurrogate(); });
}

Fields::Fields(Json value) : object(std::move(value)) {
    RequireInput(object.is_object(), "Expected a JSON object.");
}

// Malformed text parses to null, which the constructor then refuses as not being an object.
Fields Fields::Parse(std::string_view text) {
    return Fields(text.empty() ? Json::object() : ParseUntrusted(text));
}

bool Fields::Has(const char* name) const {
    return !Member(name).is_null();
}

QString Fields::Text(const char* name, qsizetype maxCharacters) const {
    const QString text = QString::fromStdString(Bytes(name));
    // The limit is in characters, not bytes or QChars. An embedded null character is refused as
    // well.
    RequireMember(CharacterCount(text) <= maxCharacters && !text.contains(QChar::Null), name);
    return text;
}

std::string Fields::Bytes(const char* name) const {
    const Json& member = Member(name);
    RequireMember(member.is_null() || member.is_string(), name);
    return member.is_null() ? std::string() : member.get<std::string>();
}

std::int64_t Fields::Integer(const char* name, std::int64_t lowest, std::int64_t highest) const {
    const Json& member = Member(name);
    // The type is checked before get(), which would otherwise throw a JSON exception instead of a
    // Refusal. A number written with a fraction, even 1.0, is no integer here.
    RequireMember(member.is_null() || (member.is_number_integer() && FitsSigned(member)), name);
    const std::int64_t value = member.is_null() ? 0 : member.get<std::int64_t>();
    // The zero of an absent member has to lie in the range too, so a `lowest` of 1 makes the
    // member mandatory.
    RequireMember(lowest <= value && value <= highest, name);
    return value;
}

bool Fields::Flag(const char* name) const {
    const Json& member = Member(name);
    RequireMember(member.is_null() || member.is_boolean(), name);
    // Null does not equal true, so an absent flag reads as false.
    return member == true;
}

Fields Fields::Object(const char* name) const {
    const Json& member = Member(name);
    RequireMember(member.is_null() || member.is_object(), name);
    return Fields(member.is_null() ? Json::object() : member);
}

std::vector<Fields> Fields::Objects(const char* name, size_t maxCount) const {
    std::vector<Fields> objects;
    for (const Json& element : List(name, maxCount)) {
        RequireMember(element.is_object(), name);
        objects.emplace_back(element);
    }
    return objects;
}

std::vector<bool> Fields::Flags(const char* name, size_t maxCount) const {
    std::vector<bool> flags;
    for (const Json& element : List(name, maxCount)) {
        RequireMember(element.is_boolean(), name);
        flags.push_back(element.get<bool>());
    }
    return flags;
}

const Json& Fields::Member(const char* name) const {
    return nelka::Member(object, name);
}

// May return a null value instead of an array. Looping over null runs zero times, so Objects and
// Flags give an empty vector for an absent list. The size is checked before any element is copied.
const Json& Fields::List(const char* name, size_t maxCount) const {
    const Json& member = Member(name);
    RequireMember(member.is_null() || (member.is_array() && member.size() <= maxCount), name);
    return member;
}

}  // namespace nelka::local
