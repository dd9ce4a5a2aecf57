#include "damage/Replay.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "drive/Driver.h"
#include "engine/AssetFilter.h"
#include "engine/Time.h"
#include "local_server/LocalServer.h"
#include "server/save/PimloSave.h"

namespace nelka::damage {
namespace {

using drive::Driver;
using Edit = std::function<void(const QString& source, QByteArray& bytes)>;

/// After that many lines that could not be done, the rest of a script has nothing to do with the screen.
constexpr int mostSpoiledLines = 5;
constexpr double patienceSeconds = 6;

/// Levels, layouts and pictures are many of one format: each folder of them is one source.
QString FamilyOf(const QString& name) {
    const QString suffix = QFileInfo(name).suffix();
    const bool isOneOfMany = QStringList{"txt", "svg", "png"}.contains(suffix);
    return WithoutNumbers(isOneOfMany ? name.section('/', 0, 1) + "/*." + suffix : name);
}

QString KindOfFrame(const QByteArray& frame) {
    Json envelope = ParseJsonOrThrow(frame);
    envelope.erase("cid");
    return envelope.empty() ? "receipt" : QString::fromStdString(envelope.begin().key());
}

void InterceptReplies(Driver& game, const Edit& edit) {
    game.Server().Steer().Tamper([edit](const QString& id, QByteArray& reply) {
        edit("reply:" + (id == "frame" ? "frame:" + KindOfFrame(reply) : FamilyOf(id)), reply);
    });
}

/// Nobody looks at these runs, and they take a third less time when the rooms are blank.
bool IsCostlyPicture(const QString& path) {
    return path.startsWith("art/rooms/") && path.endsWith(".svg");
}

/// What the server reads only to hand it out reaches the game as a reply, and is damaged as one.
void InterceptContent(const Edit& edit) {
    Assets::SetFilter([edit](const QString& path, QByteArray& bytes) {
        if (IsCostlyPicture(path)) bytes = bytes.left(bytes.indexOf('>') + 1) + "</svg>";
        const bool isServed = path.startsWith("content/server/") &&
                              QStringList{"storage", "downloads", "catalog.json"}.contains(path.section('/', 2, 2));
        if (path.startsWith("content/") && !isServed) edit(FamilyOf(path), bytes);
    });
}

/// A synced value that was only ever read is in the cache alone, and is given an entry of its own.
void EditStores(Driver& game, const std::function<void(const QString& source, Json& value)>& edit) {
    game.WithProfile([&] {
        ProfileFolder& profile = ProfileFolder::Instance();
        for (KeyValueFile* const file : {&profile.device, &profile.preferences}) {
            PimloSave::Values values = file->Values();
            if (file == &profile.device) values.merge(DeviceStore::Load(PimloSave::cachedDataKey, PimloSave::Values()));
            for (const auto& [key, sound] : values) {
                Json value = sound;
                edit("stored:" + WithoutNumbers(key), value);
                if (value != sound) file->Set(key, value);
            }
        }
    });
}

void GoHome(Driver& game) {
    game.patience = 3 * patienceSeconds;
    game.Run({"server up", "purchase ok", "ad close", "focus on"});
    if (!game.IsRunning()) game.Run("launch");
    game.Run("gohome");
}

/// The one way in which the server may lock the game.
bool IsUpdateDemanded(Driver& game) {
    return game.IsRunning() && ToJsonText(*game.Run("overlays")).contains("Panel_UpdateNotice");
}

/// False when the line could not be done, which is only to be expected. A fault is not.
bool Attempt(Driver& game, const QString& line) {
    try {
        game.Run(line);
        return true;
    } catch (const Failure& failure) {
        if (game.faultCount > 0 || failure.Reason().startsWith("content/")) throw;
        return false;
    }
}

void PlayLeniently(Driver& game, const Scenario& scenario, const QStringList& leftOut, const Edit& edit) {
    game.patience = patienceSeconds;
    int spoiled = 0;
    for (const QString& line : scenario.Lines()) {
        if (leftOut.contains(line.section(' ', 0, 0))) continue;
        InterceptReplies(game, edit);  // anew, as the script may have healed the server
        if (!Attempt(game, line) && ++spoiled == mostSpoiledLines) return;
    }
}

}  // namespace

QStringList Scenario::Lines() const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Failure("cannot read " + path);
    return QString::fromUtf8(file.readAll()).split('\n');
}

Survey TakeSurvey(const Scenario& scenario) {
    Survey survey;
    std::map<QString, std::set<Wound>> wounds;
    const auto note = [&](const QString& source, const auto& value, const QString& text) {
        const QString fingerprint = QString::number(qHash(text));
        if (std::exchange(survey.sources[source].fingerprint, fingerprint) != fingerprint) {
            wounds[source].merge(WoundsOf(value));
        }
    };
    const Edit noteBytes = [&](const QString& source, QByteArray& bytes) { note(source, bytes, bytes); };
    InterceptContent(noteBytes);
    Driver game({.profile = scenario.profile});
    for (const QString& line : scenario.Lines()) {
        InterceptReplies(game, noteBytes);
        game.Run(line);
    }
    GoHome(game);
    game.Run("quit");
    EditStores(game, [&](const QString& source, Json& value) { note(source, value, ToJsonText(value)); });

    for (const auto& [source, found] : wounds) survey.sources[source].wounds = {found.begin(), found.end()};
    survey.deviceTime = DeviceClock::UtcNow();
    survey.serverTime = game.ServerTime();
    return survey;
}

std::vector<QString> Replay(const Scenario& scenario, const std::vector<Damage>& damages, const QString& profile) {
    std::set<QString> met;
    const auto inflict = [&](const QString& source, auto& value) {
        const auto damage = std::ranges::find(damages, source, &Damage::source);
        if (damage == damages.end()) return;
        if (const auto sound = std::exchange(value, Inflict(damage->wound, value)); sound != value) met.insert(source);
    };
    const bool isStored = damages.front().IsStored();
    if (isStored) {
        std::filesystem::copy(scenario.profile.toStdString(), profile.toStdString(),
                              std::filesystem::copy_options::recursive);
    }
    InterceptContent(inflict);
    Driver game({.profile = profile});
    QStringList leftOut = {"expect", "check", "shot"};
    if (isStored) {
        DeviceClock::Simulate(scenario.survey.deviceTime);
        game.SetServerTime(scenario.survey.serverTime);
        EditStores(game, inflict);
        leftOut += {"player", "set", "clock"};
    }
    PlayLeniently(game, scenario, leftOut, inflict);
    const bool isReply = !isStored && !damages.front().IsContent();
    if (!isReply || !IsUpdateDemanded(game)) GoHome(game);
    if (isReply) {
        // What was kept of a bad reply must not spoil the next start.
        game.Run({"quit", "server heal"});
        GoHome(game);
    }
    return {met.begin(), met.end()};
}

}  // namespace nelka::damage
