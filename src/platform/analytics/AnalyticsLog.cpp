/*
 * Appends each event as a line of JSON to a size-capped file, then announces it to listeners.
 */
#include "platform/analytics/AnalyticsLog.h"

#include <QFile>

#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/store/ProfileFolder.h"

namespace nelka {

Event<const AnalyticsEvent&> AnalyticsLog::written;

void AnalyticsLog::Write(const AnalyticsEvent& event) {
    const Json record{{"at", DeviceClock::Now()}, {"kind", event.kind}, {"id", event.id}, {"fields", event.fields}};
    const QByteArray line = ToJsonText(record).toUtf8() + '\n';

    QFile file(ProfileFolder::Instance().PathOf("analytics.jsonl"));
    if (file.size() + line.size() > capBytes) {
        const QString older = ProfileFolder::Instance().PathOf("analytics.old.jsonl");
        // QFile::rename does not overwrite, so the older file has to go first.
        QFile::remove(older);
        QFile::rename(file.fileName(), older);
    }
    if (!file.open(QIODevice::Append) || file.write(line) < 0) Log::Debug("Analytics: " + file.errorString());
    // Listeners hear of the event even when the file could not be written.
    written.Raise(event);
}

}  // namespace nelka
