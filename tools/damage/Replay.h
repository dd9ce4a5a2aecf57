#pragma once

#include "damage/Harm.h"

namespace nelka::damage {

/// A wound to one source of data: "reply:time", "stored:COIN" or "content/shop.json".
struct Damage {
    QString source;
    Wound wound;

    bool IsStored() const { return source.startsWith("stored:"); }
    bool IsContent() const { return source.startsWith("content/"); }
    QString Name() const { return QString("%1 %2 %3").arg(source, wound.field, EnumName(wound.harm)).simplified(); }
};

/// What a scenario showed of a source.
struct Sighting {
    std::vector<Wound> wounds;
    QString fingerprint;  ///< of its last value
};
NELKA_RECORD(Sighting, wounds, fingerprint)

/// What a sound run of a scenario met, and how it ended.
struct Survey {
    std::map<QString, Sighting> sources;
    QDateTime deviceTime;
    QDateTime serverTime;
};
NELKA_RECORD(Survey, sources, deviceTime, serverTime)

/// A drive script that visits a feature.
struct Scenario {
    QString path;
    QString profile;  ///< the folder that its sound run leaves behind
    Survey survey;

    QStringList Lines() const;
};

/// Plays the scenario as it is, and notes each reply, stored value and content file.
Survey TakeSurvey(const Scenario& scenario);

/// Plays the scenario with these damages, passing over the lines that they spoil, and then goes home. Stored values
/// are damaged in a copy of the profile that the sound run left. Returns the sources whose damage reached the game,
/// and throws a Failure after a fault or when there is no way home.
std::vector<QString> Replay(const Scenario& scenario, const std::vector<Damage>& damages, const QString& profile);

}  // namespace nelka::damage
