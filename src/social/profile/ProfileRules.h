#pragma once

#include "social/profile/AvatarData.h"

namespace nelka {

/// What a player may do to their own profile.
namespace ProfileRules {

constexpr int shortestName = 3;
constexpr int characterLimit = 12;

/// Blanks round a name and invisible characters do not count towards its length.
bool IsValidName(const QString& name);
/// The first rename is free.
int RenamePrice();
/// Takes the price and stores the name. The caller has seen to it that the one can be paid and the other is valid.
void Rename(const QString& name);

/// A random avatar, free frame and name, for a player who may skip choosing them.
void DrawRandomProfile();

bool IsLocked(const AvatarFrame& frame);
/// Why the pass that a locked frame needs cannot be bought now; empty if it can.
QString WhyPassIsUnavailable(TavoPassType pass);
/// Takes back a frame whose pass has run out.
void DropLockedFrame();

}  // namespace ProfileRules

}  // namespace nelka
