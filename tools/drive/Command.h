#pragma once

#include "drive/Driver.h"
#include "drive/Words.h"

namespace nelka::drive {

/// A command does something; a query answers with JSON.
struct Command {
    void (*act)(Driver&, Words&) = nullptr;
    Json (*ask)(Driver&, Words&) = nullptr;
};

std::map<QString, Command>& Commands();

/// What `player LEVEL_INDEX` writes into the open profile, feature by feature.
std::vector<void (*)(int levelIndex)>& PlayerSetups();

}  // namespace nelka::drive

/// Each is followed by its body, which has `game` and `words`.
#define DRIVE_COMMAND(name) NELKA_DRIVE_ENTRY(name, void, act)
#define DRIVE_QUERY(name) NELKA_DRIVE_ENTRY(name, ::nelka::Json, ask)

/// Followed by a body that has `levelIndex`: stores what a player at that level would have of a feature.
#define PLAYER_SETUP(feature)                                                                          \
    static void SetUp##feature(int levelIndex);                                                        \
    static const bool has##feature = (::nelka::drive::PlayerSetups().push_back(SetUp##feature), true); \
    static void SetUp##feature([[maybe_unused]] int levelIndex)

#define NELKA_DRIVE_ENTRY(name, Result, role)                                             \
    static Result Run_##name(::nelka::drive::Driver&, ::nelka::drive::Words&);            \
    static const bool has_##name = (::nelka::drive::Commands()[#name].role = Run_##name); \
    static Result Run_##name([[maybe_unused]] ::nelka::drive::Driver& game,               \
                             [[maybe_unused]] ::nelka::drive::Words& words)
