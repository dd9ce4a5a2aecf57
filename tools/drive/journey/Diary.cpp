/*
 * Gathers the story of a journey from two feeds, the driver's step signal and the analytics log,
 * while callers add notes, sketches, welcomes and belongings of their own. Open connects both
 * feeds. What they bring ends as counts in maps keyed by name, which Report turns into JSON.
 */
#include "drive/journey/Diary.h"

#include <QDir>
#include <QRegularExpression>

#include "drive/Belongings.h"
#include "drive/Finder.h"
#include "engine/Time.h"
#include "platform/analytics/AnalyticsLog.h"

namespace nelka::drive {

void Diary::Open(Driver& driver, const QString& folder) {
    game = &driver;
    sketchFolder = folder;
    if (!folder.isEmpty()) QDir().mkpath(folder);
    game->stepped.Add(*this, &Diary::Watch);
    AnalyticsLog::written.Add(*this, [this](const AnalyticsEvent& event) { Book(event); });
}

void Diary::Watch() {
    // The tail of the log is read only when it differs from the last one seen, so a quiet frame
    // costs one comparison.
    if (const QStringList lines = Log::RecentLines(); std::exchange(logLines, lines) != lines) {
        for (const QString& line : lines) {
            if (!line.startsWith("info")) throw Failure("the log has " + line);
        }
    }
    const QString overlay = game->IsRunning() && ShownOverlay() ? ClassName(*ShownOverlay()) : QString();
    // An overlay that stays up for many frames counts once. Closing it stores an empty name, so
    // the same overlay counts again when it returns.
    if (std::exchange(lastOverlay, overlay) != overlay && !overlay.isEmpty()) Note(overlay);
}

void Diary::Book(const AnalyticsEvent& event) {
    // Without its numbers, "LiveOps:Challenge :Claim :17" is the same event at every level.
    static const QRegularExpression details(R"([\s\d-]+)");
    // The event above becomes "LiveOps:Challenge:Claim": digits, spaces and hyphens go first, then
    // the part left empty by 17, then whatever lies deeper than three parts.
    const QString id = QString(event.id).remove(details).split(':', Qt::SkipEmptyParts).mid(0, 3).join(':');
    if (event.kind == "design") Note(id);
    if (event.kind == "resource") ledger[id] += event.fields.value("amount", 0);
}

void Diary::Sketch(const QString& name) {
    if (sketchFolder.isEmpty() || !sketched.insert(name).second) return;
    // The number is the size of the set after the insertion, so the third sketch, if called
    // "lost", is 003_lost.png.
    game->Shot(QString("%1/%2_%3.png").arg(sketchFolder).arg(sketched.size(), 3, 10, QChar('0')).arg(name));
}

void Diary::NoteWelcome(const QStringList& popups) {
    ++welcomesBySize[QString::number(popups.size())];
    if (popups.size() > longestWelcome.size()) longestWelcome = popups;
    for (const QString& popup : popups) Note("unasked " + popup);
}

void Diary::NoteBelongings() {
    std::map<QString, int> owned = Belongings();
    std::erase_if(owned, [](const auto& entry) { return entry.second == 0; });
    belongings.push_back(ToJson(owned));
    belongings.back()["date"] = DeviceClock::Now().date().toString(Qt::ISODate);
}

Json Diary::Report() const {
    return {{"seen", ToJson(seen)},
            {"ledger", ToJson(ledger)},
            {"belongings", belongings},
            {"welcomesBySize", ToJson(welcomesBySize)},
            {"longestWelcome", longestWelcome.join(' ')}};
}

}  // namespace nelka::drive
