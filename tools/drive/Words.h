#pragma once

#include "engine/Json.h"

namespace nelka::drive {

/// What is left to read of a script's line. Each reader throws a Failure when the line does not hold what it asks for.
class Words {
public:
    explicit Words(QString line) : rest(std::move(line).trimmed()) {}

    bool AtEnd() const { return rest.isEmpty() || rest.startsWith('#'); }
    bool StartsWithQuote() const { return rest.startsWith('"'); }
    /// Up to the next blank, or what stands between double quotes.
    QString Word();
    QString Peek() const { return AtEnd() ? QString() : Words(*this).Word(); }
    /// The position of the next word among the choices.
    int OneOf(const QStringList& choices);
    double Number();
    int Integer();
    /// All that is left, as JSON or as it stands.
    Json JsonValue();
    QString Rest() { return std::exchange(rest, {}); }
    void ExpectEnd() const;

private:
    QString rest;
};

}  // namespace nelka::drive
