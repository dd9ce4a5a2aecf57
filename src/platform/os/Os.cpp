#include "platform/os/Os.h"

#include "engine/Log.h"
#include "engine/Loop.h"
#include "platform/store/DeviceStore.h"
#include "platform/store/ProfileFolder.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUuid>

namespace nelka {
namespace {

Os* instance = nullptr;

/// Each profile counts as a device of its own, so that several players can share a computer.
QString ProfileDeviceId() {
    const QString key = "DEVICE-ID";
    if (Preferences::Load(key, "").isEmpty()) {
        Preferences::Save(key, QUuid::createUuid().toString(QUuid::Id128));
        // The server account hangs on this id: it must be on disk before the login uses it.
        ProfileFolder::Instance().preferences.SyncToDisk();
    }
    return Preferences::Load<QString>(key);
}

}  // namespace

Os::Os(QString deviceId, Facts facts)
    : deviceId(deviceId.isEmpty() ? ProfileDeviceId() : std::move(deviceId)), facts(std::move(facts)) {
    instance = this;
}

Os::~Os() {
    if (instance == this) {
        instance = nullptr;
    }
}

Os& Os::Instance() {
    if (!instance) {
        throw Failure("there is no form of the operating system");
    }
    return *instance;
}

void Os::QuitApp() {
    QCoreApplication::exit();
}

bool Os::OpenUrl(const QString& url) {
    static const QStringList allowedSchemes{"http", "https", "mailto", "bazaar", "myket", "market"};
    const QUrl link(url);
    Os& os = Instance();
    if (!link.isValid() || !allowedSchemes.contains(link.scheme())) {
        Log::Warning("Refused to open the link " + url);
        os.linkFailed.Raise(link, true);
        return false;
    }
    if (os.Launch(link)) return true;
    os.ReportLaunchFailure(link);
    return false;
}

void Os::ReportLaunchFailure(const QUrl& url) {
    // A mail's body is the support report, of which the log needs no copy.
    const QUrl shown = url.scheme() == "mailto" ? url.adjusted(QUrl::RemoveQuery) : url;
    Log::Warning("The system could not open the link " + shown.toString());
    // The form may live on after the game that it reports to, so the news goes by name, not by this.
    Loop::Post([url] {
        if (instance) instance->linkFailed.Raise(url, false);
    });
}

}  // namespace nelka
