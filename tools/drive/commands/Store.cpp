// Reading and writing the profile, and checking what a query answers.

#include "core/startup/FirstRun.h"
#include "drive/Command.h"
#include "drive/FullDisk.h"
#include "platform/purchases/TestBilling.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka::drive {
namespace {

Json Stored(Driver& game, const QString& key) {
    Json value;
    game.WithProfile([&] {
        if (const Json* const found = DeviceStore::Find(key)) value = *found;
    });
    return value;
}

void RequireStopped(const Driver& game) {
    if (game.IsRunning()) throw Failure("the game must be stopped for this");
}

void ExpectEqual(const Json& actual, const Json& expected) {
    if (actual != expected)
        throw Failure(QString("expected %1, found %2").arg(ToJsonText(expected), ToJsonText(actual)));
}

}  // namespace

DRIVE_QUERY(get) {
    return Stored(game, words.Word());
}

DRIVE_COMMAND(set) {
    RequireStopped(game);
    const QString key = words.Word();
    const Json value = words.JsonValue();
    game.WithProfile([&] {
        PimloSave save;
        const bool isSynced = save.CachedData().contains(key);
        if (value.is_null()) {
            PimloSave::DeleteKey(key);
        } else {
            isSynced ? PimloSave::Put(key, value) : DeviceStore::Put(key, value);
        }
        save.saveCachedData();
    });
}

/// `disk full`: the profile's files can be read but no longer written, as on a full disk; `disk room` ends that.
/// `disk full but market` spares the test market's ledger, as a phone's market keeps its records off the game's disk.
DRIVE_COMMAND(disk) {
    const bool full = words.OneOf({"room", "full"}) == 1;
    const bool sparesMarket = full && !words.AtEnd() && words.OneOf({"but"}) == 0 && words.OneOf({"market"}) == 0;
    FullDisk::Fill(full ? game.settings.profile : QString(), sparesMarket ? TestBilling::ledgerName : QString());
}

DRIVE_COMMAND(expect) {
    const Json actual = Stored(game, words.Word());
    ExpectEqual(actual, words.JsonValue());
}

DRIVE_COMMAND(player) {
    RequireStopped(game);
    const int levelIndex = words.Integer();
    if (levelIndex < 0) throw Failure("a level index is not negative");
    game.WithProfile([&] {
        PimloSave save;
        if (IsFirstRun()) WriteFirstRunValues();
        DeviceStore::Save(SaveAndLoadData::levelProgressID, levelIndex);
        DeviceStore::Save("PROLOGUE-WAS-PLAYED", true);
        PimloSave::Save("_tutorialToPlay", -1);
        for (const auto setUp : PlayerSetups()) setUp(levelIndex);
        save.saveCachedData();
    });
}

/// `check QUERY... is JSON`, `check QUERY... has TEXT...` and `check QUERY... lacks TEXT...`
DRIVE_COMMAND(check) {
    const QStringList verbs = {"is", "has", "lacks"};
    QString query;
    while (!verbs.contains(words.Peek())) query += '"' + words.Word() + "\" ";
    const std::optional<Json> answer = game.Run(query);
    if (!answer) throw Failure("only a query can be checked");
    const QString verb = words.Word();
    if (verb == "is") return ExpectEqual(*answer, words.JsonValue());
    const QString text = answer->is_string() ? answer->get<QString>() : ToJsonText(*answer);
    do {
        const QString part = words.Word();
        if (text.contains(part) != (verb == "has"))
            throw Failure(QString("expected that it %1 '%2': %3").arg(verb, part, text));
    } while (!words.AtEnd());
}

}  // namespace nelka::drive
