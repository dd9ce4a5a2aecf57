#include "gallery/Gallery.h"

namespace nelka::gallery {

void Entry::Prepare(drive::Driver& game) const {
    if (startsAtHome) game.Run({"player 120", "start", "dismiss"});
}

void Entry::Show(drive::Driver& game) const {
    constexpr double settlingSeconds = 1;
    body(game);
    game.Wait(settlingSeconds);
}

std::map<QString, Entry>& Entries() {
    static std::map<QString, Entry> entries;
    return entries;
}

bool IsWanted(const QString& name, const QStringList& wanted) {
    return wanted.isEmpty() || std::ranges::any_of(wanted, [&](const QString& part) { return name.contains(part); });
}

}  // namespace nelka::gallery
