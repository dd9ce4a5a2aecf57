/*
 * Writes a plain-text report on the device, the account and the progress, and opens the support
 * link with it as the mail's body. Report collects its lines from the root configuration, the
 * device and several services, so it depends on the game having started. OpenMail catches a
 * Failure on the way, because a player must be able to reach support even when a part of the game
 * does not work.
 */
#include "core/settings/Support.h"

#include <QUrl>

#include "core/ServiceLocator.h"
#include "core/startup/GameInitializer.h"
#include "core/switches/ServiceManager.h"
#include "core/time/TimeManager.h"
#include "engine/Time.h"
#include "events/chests/ChestManager.h"
#include "platform/os/Os.h"
#include "platform/store/DeviceStore.h"
#include "play/segments/PlayerSegmentManager.h"
#include "server/NakamaManager.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"
#include "social/profile/ProfileManager.h"

namespace nelka::Support {
namespace {

QString Clocks() {
    const QString form = "yyyy-MM-dd HH:mm:ss";
    const QDateTime never({1, 1, 1}, {0, 0});
    // With no server time to be had, the report shows 0001-01-01 00:00:00, which cannot be
    // mistaken for a real reading.
    const QDateTime trusted = ServiceLocator::Find<TimeManager>().TryGetTime().value_or(never);
    return QString("DeviceTime: %1  -------   ServerTime: %2")
        .arg(DeviceClock::Now().toString(form), trusted.toString(form));
}

QString Segments() {
    // Bars stand on both sides of each entry: a and b give "|a|b|", and an empty list gives "||".
    return "Segments: |" + ServiceLocator::Find<PlayerSegmentManager>().CustomDimesions.join('|') + '|';
}

QString EarlierVersions(int currentCode) {
    auto codes = DeviceStore::Load(SaveAndLoadData::playerClientVersionCodes, std::vector<int>());
    // Erasing one match is enough, because GameInitializer stores each code once. Stored codes 10,
    // 12 and 15 with 15 running give "10-12-".
    if (const auto current = std::ranges::find(codes, currentCode); current != codes.end()) codes.erase(current);
    QString text;
    for (const int code : codes) text += QString::number(code) + '-';
    // No other code on the device means a fresh install or a restored account; the list alone
    // cannot tell which.
    return text.isEmpty() ? "NewPlayer Or Restored" : text;
}

}  // namespace

QString Report() {
    const GameData& data = GameInitializer::Instance().gameData;
    const ChestManager& chests = ServiceLocator::Find<ChestManager>();
    const QString rule(61, '-');
    // "Level" is the index counted from 0, so a player on level number 5 appears here as 4.
    const QStringList lines{
        rule,
        "Device: " + Os::DeviceModel(),
        "OperationSystem: " + Os::OperatingSystem(),
        "NUID: " + ServiceLocator::Find<NakamaManager>().UserID(),
        "Version: " + data.clientVersion,
        "DeviceID: " + Os::DeviceId(),
        "Market: " + EnumName(data.market),
        "Level: " + QString::number(SaveAndLoadData::LevelIndex()),
        "AcountType: " + EnumName(ServiceLocator::Find<ProfileManager>().AccountType()),
        "JC: " + QString::number(chests.CurrrentTargetJourneyChestIndex()),
        "LC: " + QString::number(chests.CurrrentTargetLevelChestIndex()),
        Clocks(),
        Segments(),
        "AB: " + ServiceLocator::Find<BIManager>().ABTestingVariantId(),
        "Versions: " + EarlierVersions(data.clientVersionCode),
        rule,
    };
    // The player writes below the report.
    return lines.join('\n') + QString(10, '\n');
}

void OpenMail() {
    QString body;
    try {
        // Encoded so that line breaks, "&" and "#" in the report stay part of the body and do not
        // break up the link. If Report throws, `body` is still empty, and the placeholder is
        // replaced by nothing.
        body = QUrl::toPercentEncoding(Report());
    } catch (const Failure& failure) {
        Log::Warning("The support mail goes without its report: " + failure.Reason());
    }
    Os::OpenUrl(ServiceManager::SupportUrl().replace("{0}", body));
}

}  // namespace nelka::Support
