#pragma once

#include <QString>
#include <array>
#include <concepts>
#include <optional>
#include <utility>

// Declares how records and enumerations are named in JSON, in keys and in analytics. The header is light on purpose:
// nothing of the JSON library is compiled until a file converts a record (engine/Json.h).

/// Lists a record's fields, after its struct. A field whose JSON name differs is written as a pair:
///     NELKA_RECORD(ShopData, bundles, (saleEndDate, "sale_end_date"))
#define NELKA_RECORD(Type, ...)                                                           \
    template <class Record, class Visitor>                                                \
    requires std::same_as<std::remove_const_t<Record>, Type>                              \
    void VisitFields([[maybe_unused]] Record& record, [[maybe_unused]] Visitor&& visit) { \
        NELKA_FOR_EACH(NELKA_FIELD, __VA_ARGS__)                                          \
    }

/// Lists an enumeration's values, after it, for EnumName, EnumFromName and EnumValues.
/// JSON is then read from the name or the number, and written as the number.
#define NELKA_ENUM(Type, ...)                                             \
    [[maybe_unused]] constexpr auto EnumEntries(Type) {                   \
        using Enum = Type;                                                \
        return std::array{NELKA_FOR_EACH(NELKA_ENUM_ENTRY, __VA_ARGS__)}; \
    }

namespace nelka {

template <class E>
concept NamedEnum = requires(E value) {
    EnumEntries(value);
};

/// The value's identifier, or its number when it has none.
template <NamedEnum E>
QString EnumName(E value) {
    for (const auto& [entry, name] : EnumEntries(E{})) {
        if (entry == value) return name;
    }
    return QString::number(static_cast<qint64>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(const QString& text) {
    for (const auto& [entry, name] : EnumEntries(E{})) {
        if (text == QLatin1String(name)) return entry;
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr auto EnumValues() {
    constexpr auto entries = EnumEntries(E{});
    std::array<E, entries.size()> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = entries[i].first;
    return values;
}

}  // namespace nelka

// The preprocessor's share: a loop over up to 64 arguments, and telling `field` from `(field, "name")`.
// clang-format off
#define NELKA_ENUM_ENTRY(name) std::pair<Enum, const char*>{Enum::name, #name},
#define NELKA_FIELD(field) NELKA_APPLY(NELKA_SECOND, NELKA_PAIR_PROBE field, NELKA_PLAIN_FIELD, )(field)
#define NELKA_PAIR_PROBE(...) , NELKA_RENAMED_FIELD
#define NELKA_PLAIN_FIELD(field) visit(#field, record.field);
#define NELKA_RENAMED_FIELD(pair) NELKA_VISIT_AS pair
#define NELKA_VISIT_AS(field, name) visit(name, record.field);
#define NELKA_SECOND(first, second, ...) second
#define NELKA_APPLY(macro, ...) macro(__VA_ARGS__)
#define NELKA_FOR_EACH(macro, ...) __VA_OPT__(NELKA_SCAN64(NELKA_STEP(macro, __VA_ARGS__)))
#define NELKA_STEP(macro, first, ...) macro(first) __VA_OPT__(NELKA_STEP_LATER NELKA_PARENS(macro, __VA_ARGS__))
#define NELKA_STEP_LATER() NELKA_STEP
#define NELKA_PARENS ()
#define NELKA_SCAN64(...) NELKA_SCAN16(NELKA_SCAN16(NELKA_SCAN16(NELKA_SCAN16(__VA_ARGS__))))
#define NELKA_SCAN16(...) NELKA_SCAN4(NELKA_SCAN4(NELKA_SCAN4(NELKA_SCAN4(__VA_ARGS__))))
#define NELKA_SCAN4(...) NELKA_SCAN(NELKA_SCAN(NELKA_SCAN(NELKA_SCAN(__VA_ARGS__))))
#define NELKA_SCAN(...) __VA_ARGS__
// clang-format on
