#pragma once

namespace nelka {

bool IsFirstRun();

/// Gives the open profile the values of a new player, and marks it as started. It needs no service.
void WriteFirstRunValues();

}  // namespace nelka
