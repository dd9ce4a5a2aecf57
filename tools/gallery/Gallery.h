#pragma once

#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "drive/Driver.h"

namespace nelka::gallery {

struct Entry {
    /// Brings a new game to where the entry begins.
    void Prepare(drive::Driver& game) const;
    void Show(drive::Driver& game) const;

    void (*body)(drive::Driver&);
    bool startsAtHome;
};

std::map<QString, Entry>& Entries();
/// The name holds one of the wanted ones, or there are none.
bool IsWanted(const QString& name, const QStringList& wanted);

/// Persian prose of that many characters, as the longest text that a field allows: an operator's note, run on
/// as long as it must.
QString LongText(int characters);

}  // namespace nelka::gallery

/// Followed by a body that has `game`, at the idle home screen of a player far into the game, and brings up what the
/// picture NAME.png is to show. The picture is taken a moment after the body ends.
#define GALLERY(name) NELKA_GALLERY_ENTRY(name, true)
/// The same, but the game is stopped and the profile is fresh.
#define GALLERY_FROM_SCRATCH(name) NELKA_GALLERY_ENTRY(name, false)

/// Says why a screen class has no entry of its own: it is a part of another screen, a base that never shows alone, or
/// drawn in another entry. A test (tools/check_gallery.py) fails for a screen class with neither. The class must exist.
#define GALLERY_LEAVES_OUT(name, why) static_assert(sizeof(::nelka::name) > 0, why)

#define NELKA_GALLERY_ENTRY(name, startsAtHome)                                                                   \
    static void Show##name(::nelka::drive::Driver&);                                                              \
    static const bool has##name = ::nelka::gallery::Entries().insert({#name, {Show##name, startsAtHome}}).second; \
    static void Show##name([[maybe_unused]] ::nelka::drive::Driver& game)
