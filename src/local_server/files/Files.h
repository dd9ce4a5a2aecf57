#pragma once

#include "local_server/Messages.h"

#include <optional>

namespace nelka::local {

/// A file below content/server/`folder`. The name may come from a client: one that could lead elsewhere finds nothing.
std::optional<QByteArray> ReadSeedFile(const QString& folder, const QString& name);

/// Answers a GET outside the API, which needs no login:
/// - "/" and "/probe": a page for the connectivity probe;
/// - "/art/FILE": one of the game's pictures;
/// - "/media/FILE": a file of content/server/media, such as an announcement's video;
/// - "/content/FILE": a file of content/server/downloads, and "/content/catalog.json", their catalogue.
Response ServeFile(const QString& path);

}  // namespace nelka::local
