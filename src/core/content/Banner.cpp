/*
 * Keeps one picture in step with the address last asked for, and raises becameReady each time
 * MediaCache delivers it.
 */
#include "core/content/Banner.h"

#include "core/ServiceLocator.h"
#include "core/content/MediaCache.h"
#include "core/switches/ServiceManager.h"

namespace nelka {

void Banner::Fetch(const QString& url) {
    // A repeated address keeps the picture on show while it is fetched again; a changed one clears
    // it at once.
    if (std::exchange(wantedUrl, url) != url) picture.clear();
    if (url.isEmpty()) return;
    MediaCache::GetSpriteFromData(*this, fileName, size, url, [this, url](const QString& arrived) {
        // An answer to an earlier address may come late and must not replace the newer picture.
        if (url != wantedUrl) return;
        picture = arrived;
        becameReady.Raise();
    });
}

Task Banner::FetchFromSwitch(QString (*address)()) {
    co_await Until([] {
        const ServiceManager* switches = ServiceLocator::TryFind<ServiceManager>();
        return switches && switches->serviceData;
    });
    Fetch(address());
}

}  // namespace nelka
