#pragma once

#include "engine/Json.h"

#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

namespace nelka::local {

/// Parses a client's JSON. Null when it is malformed.
Json ParseUntrusted(std::string_view text);

/// The length of a text as a player would count it: an emoji is one character.
qsizetype CharacterCount(const QString& text);

/// A JSON object from a client. An absent or null member reads as empty or zero; one of the wrong type or size is
/// refused as bad input, by name.
class Fields {
public:
    explicit Fields(Json value);
    /// An empty text counts as an empty object.
    static Fields Parse(std::string_view text);

    bool Has(const char* name) const;
    QString Text(const char* name, qsizetype maxCharacters = 128) const;
    /// A text of any length, such as nested JSON, in UTF-8.
    std::string Bytes(const char* name) const;
    std::int64_t Integer(const char* name, std::int64_t lowest, std::int64_t highest) const;
    bool Flag(const char* name) const;
    Fields Object(const char* name) const;
    std::vector<Fields> Objects(const char* name, size_t maxCount) const;
    std::vector<bool> Flags(const char* name, size_t maxCount) const;

    const Json& Members() const { return object; }

private:
    const Json& Member(const char* name) const;
    const Json& List(const char* name, size_t maxCount) const;

    Json object;
};

}  // namespace nelka::local
