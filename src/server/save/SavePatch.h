#pragma once

namespace nelka {

/// The one-time migration of the values that earlier versions of the game held in the device store only. Throws a
/// Failure when it meets something that it cannot convert; the next call then goes on from there.
void PatchSavedValues();

}  // namespace nelka
