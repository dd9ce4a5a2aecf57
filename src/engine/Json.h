/*
 * Converts between JSON trees and C++ values, choosing the way by type at compile time. Read and
 * ToJson are the two centres: each picks one branch and calls itself again for fields, elements
 * and map members. A value that does not fit throws a Mismatch, which collects its path on the way
 * out; ReadJson lets it through, while FromJson and FromJsonText answer with an empty optional.
 * The serializer at the end leads the library's own conversions back into the same two functions.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Failure.h"
#include "engine/Record.h"

namespace nelka {

using Json = nlohmann::json;

/// Nothing when the text is no JSON or is nested absurdly deep.
std::optional<Json> ParseJson(const QByteArray& text);
std::optional<Json> ParseJson(const QString& text);
// Keeps a string literal from being ambiguous, since QByteArray and QString can both be made from
// one.
inline std::optional<Json> ParseJson(const char* text) {
    return ParseJson(QByteArray(text));
}
// For callers that want the reason: it throws a Failure with the parser's message, for empty text
// too.
Json ParseJsonOrThrow(const QByteArray& text);

/// The member, or null when `object` is no object or lacks it.
const Json& Member(const Json& object, const char* name);

namespace json_detail {

// Stands in for a real visitor in IsRecord, where the call is only checked for validity and never
// run.
struct NoVisitor {
    template <class Field>
    void operator()(const char*, Field&) const {}
};

template <class T>
concept IsRecord = requires(T& value) {
    VisitFields(value, NoVisitor{});
};
template <class T>
concept IsOptional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept IsMap = requires {
    typename T::mapped_type;
}
&&!std::same_as<T, Json>;
// Json has an emplace_back as well. ToJson has no branch of its own for Json, so without the
// exclusion a tree would be taken apart as a list.
template <class T>
concept IsList = requires(T& list) {
    list.emplace_back();
}
&&!std::same_as<T, Json> && !std::same_as<T, std::string>;

/// A value of the wrong kind, with the path of fields that leads to it.
class Mismatch : public Failure {
public:
    Mismatch(const QString& path, const QString& problem);
    Mismatch Inside(const QString& step) const;

private:
    // The steps from the outermost inwards, such as "items[2].name"; empty when the outermost
    // value itself is wrong.
    QString path;
    QString problem;
};

// The kind completes the sentence "expected ...".
void Expect(bool holds, const char* kind);
qint64 ReadInteger(const Json& json, qint64 lowest, qint64 highest);
double ReadNumber(const Json& json);
bool ReadBool(const Json& json);
QString ReadText(const Json& json);
QDateTime ReadTime(const Json& json);
Json WriteText(const QString& text);
Json WriteTime(const QDateTime& time);
QString Dump(const Json& json);
void ForEachItem(const Json& list, const std::function<void(const Json&)>& read);
void ForEachMember(const Json& object, const std::function<void(const QString&, const Json&)>& read);
void Put(Json& object, const std::string& name, Json value);

// Declared ahead, because ReadField and ReadEnum call it and are called by it.
template <class T>
void Read(const Json& json, T& value);

template <class T>
void ReadField(const Json& object, const char* name, T& field) {
    try {
        // Null never reaches Read from here, so an optional field with a default value keeps it.
        // The null case in Read serves list elements, map members and the outermost value.
        if (const Json& member = Member(object, name); !member.is_null()) Read(member, field);
    } catch (const Mismatch& mismatch) {
        throw mismatch.Inside(name);
    }
}

// An enum with names takes a name or a number, and an unknown name throws. Without names, text
// goes on to Read and must hold a number. A number is held only to the range of the underlying
// type.
template <class E>
E ReadEnum(const Json& json) {
    if constexpr (NamedEnum<E>) {
        if (json.is_string()) {
            const std::optional<E> named = EnumFromName<E>(ReadText(json));
            Expect(named.has_value(), "one of the known names");
            return *named;
        }
    }
    std::underlying_type_t<E> number;
    Read(json, number);
    return static_cast<E>(number);
}

// The order of the branches matters: bool is also integral, so it has to be caught before the
// integers.
template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = ReadBool(json);
    } else if constexpr (std::integral<T>) {
        // ReadInteger works in qint64, so a quint64 is capped at INT64_MAX. For a quint8 the
        // bounds are 0 and 255, and 256 throws where a plain cast would give 0.
        constexpr qint64 highest = std::min<quint64>(std::numeric_limits<T>::max(), INT64_MAX);
        value = T(ReadInteger(json, std::numeric_limits<T>::min(), highest));
    } else if constexpr (std::floating_point<T>) {
        value = T(ReadNumber(json));
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadEnum<T>(json);
    } else if constexpr (std::same_as<T, QString>) {
        value = ReadText(json);
    } else if constexpr (std::same_as<T, QDateTime>) {
        value = ReadTime(json);
    } else if constexpr (IsRecord<T>) {
        Expect(json.is_object(), "an object");
        // Only the fields that VisitFields names are looked up; further members of the object are
        // ignored.
        VisitFields(value, [&](const char* name, auto& field) { ReadField(json, name, field); });
    } else if constexpr (IsOptional<T>) {
        json.is_null() ? value.reset() : Read(json, value.emplace());
    } else if constexpr (IsMap<T>) {
        value.clear();
        ForEachMember(json, [&](const QString& name, const Json& member) {
            typename T::key_type key{};
            // Member names are always text in JSON, so the key is read as a text value: "7"
            // becomes 7 for an integer key, and a named enum is found by its name. A key that does
            // not fit is reported under that same name.
            Read(WriteText(name), key);
            Read(member, value[key]);
        });
    } else if constexpr (IsList<T>) {
        value.clear();
        ForEachItem(json, [&](const Json& item) {
            // Read into a local first, so an element that throws is not added; those before it
            // stay in the list.
            typename T::value_type element{};
            Read(item, element);
            value.push_back(std::move(element));
        });
    } else {
        // Any other type brings its own from_json.
        try {
            json.get_to(value);
        } catch (const Json::exception& error) {
            throw Mismatch({}, error.what());
        }
    }
}

// The counterpart of the key reading in Read: names for named enums, digits for integers and other
// enums.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key>) {
        return EnumName(key).toStdString();
    } else if constexpr (std::same_as<Key, QString>) {
        return key.toStdString();
    } else {
        return std::to_string(static_cast<qint64>(key));
    }
}

}  // namespace json_detail

template <class T>
Json ToJson(const T& value) {
    using namespace json_detail;
    if constexpr (std::same_as<T, QString>) {
        return WriteText(value);
    } else if constexpr (std::same_as<T, QDateTime>) {
        return WriteTime(value);
    } else if constexpr (IsRecord<T>) {
        Json object = Json::object();
        VisitFields(value, [&](const char* name, const auto& field) { Put(object, name, ToJson(field)); });
        return object;
    } else if constexpr (IsOptional<T>) {
        // An empty optional is written as null and not left out.
        return value ? ToJson(*value) : Json();
    } else if constexpr (IsMap<T>) {
        Json object = Json::object();
        for (const auto& [key, member] : value) Put(object, KeyText(key), ToJson(member));
        return object;
    } else if constexpr (IsList<T>) {
        Json list = Json::array();
        for (const typename T::value_type& item : value) list.push_back(ToJson(item));
        return list;
    } else {
        // Numbers, booleans and trees end here. So does an enum, which the library writes as its
        // number unless it has a to_json of its own; ReadEnum takes numbers even for named enums.
        return Json(value);
    }
}

template <class T>
QString ToJsonText(const T& value) {
    return json_detail::Dump(ToJson(value));
}

/// Absent and null members keep their defaults, and a number may come as text.
/// A value of the wrong kind or size throws a Failure that names its field.
template <class T>
T ReadJson(const Json& json) {
    T value{};
    json_detail::Read(json, value);
    return value;
}

/// As ReadJson, for data from outside: nothing when it does not fit.
template <class T>
std::optional<T> FromJson(const Json& json) {
    // A missing member is the common case, and a mismatch thrown and caught costs far more than the reading.
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, QString>) {
        if (json.is_null()) return std::nullopt;
    }
    try {
        return ReadJson<T>(json);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

template <class T>
std::optional<T> FromJsonText(const QString& text) {
    const std::optional<Json> json = ParseJson(text);
    return json ? FromJson<T>(*json) : std::nullopt;
}

}  // namespace nelka

/// Lets texts, times and records stand in JSON literals, and come out of `json.get<T>()`.
template <class T>
requires(std::same_as<T, QString> || std::same_as<T, QDateTime> ||
         nelka::json_detail::IsRecord<T>) struct nlohmann::adl_serializer<T, void> {
    static void to_json(nelka::Json& json, const T& value) { json = nelka::ToJson(value); }
    // Fills the value in place, so with get_to the fields that the JSON lacks keep what they held.
    // Read has a branch for each type admitted here, so the call does not come back through
    // get_to.
    static void from_json(const nelka::Json& json, T& value) { nelka::json_detail::Read(json, value); }
};
