#pragma once

#include <QString>
#include <functional>

#include "engine/Owner.h"
#include "engine/Record.h"

namespace nelka {

/// What a purchase gives besides its bundle's rewards, such as a pass, an emptied reserve or an offer's progress: the
/// name of a grant that a feature defines, and what that grant needs to know. The market keeps it with the purchase,
/// so that a purchase that a kill left unsaved gives all of it at the next start, once.
struct ExtraGrant {
    QString name;
    QString argument;
};
NELKA_RECORD(ExtraGrant, name, argument)

/// The grants that features sell besides rewards, by name. A feature defines its own while it is built, so that they
/// are known before the purchases that an earlier run left unsaved are granted.
namespace ExtraGrants {

using Step = std::function<void(const QString& argument)>;

/// `grant` changes what the player owns, and is saved with the bundle: what must reach others, as a message to the
/// clan, it keeps on disk itself. `onSaved`, if given, runs in the same run once the purchase is on disk. Both end
/// with `owner`.
void Define(const Owner& owner, const QString& name, Step grant, Step onSaved = {});

/// False when no living feature defines that grant.
bool Give(const ExtraGrant& extra);
void TellSaved(const ExtraGrant& extra);

}  // namespace ExtraGrants
}  // namespace nelka
