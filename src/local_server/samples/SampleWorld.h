#pragma once

namespace nelka::local {

struct Backend;

/// Gives a new database the sample players, clans and chats of content/server/samples, so that someone who plays
/// alone still finds company. Does nothing the second time.
void InstallSampleWorld(Backend& backend);

}  // namespace nelka::local
