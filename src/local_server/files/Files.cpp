/*
 * Turns request paths and seed names into files among the game's assets. ServeFile chooses the
 * folder from the first part of the path, and names from outside pass IsPlainName in ReadAsset
 * before Assets is asked. A name that fails the check gives the same 404 as a missing file.
 */
#include "local_server/files/Files.h"

#include "engine/Assets.h"

#include <algorithm>

namespace nelka::local {
namespace {

bool IsPlainName(const QString& name) {
    // The slash is allowed for subfolders, hence the separate test for "..", which also turns down
    // "a..b".
    const auto isPlain = [](QChar c) { return c.isLetterOrNumber() || QStringView(u"_-./ ").contains(c); };
    return std::ranges::all_of(name, isPlain) && !name.contains("..");
}

std::optional<QByteArray> ReadAsset(const QString& path) {
    return IsPlainName(path) && Assets::Exists(path) ? std::optional(Assets::Read(path)) : std::nullopt;
}

Response FoundOrNot(const std::optional<QByteArray>& bytes, const char* contentType) {
    return bytes ? Response{200, *bytes, contentType} : Response{404, "Not Found\n", "text/plain"};
}

}  // namespace

std::optional<QByteArray> ReadSeedFile(const QString& folder, const QString& name) {
    return ReadAsset("content/server/" + folder + '/' + name);
}

Response ServeFile(const QString& path) {
    if (path == "/" || path == "/probe") return {200, "Nelka's server is up.\n", "text/plain"};
    // Must precede the content area, which would look for the catalogue in downloads.
    if (path == "/content/catalog.json") return {200, Assets::Read("content/server/catalog.json")};

    const QString area = path.section('/', 1, 1);
    // "/art/maps/a.png" gives the area "art" and the name "maps/a.png".
    const QString name = path.section('/', 2);
    if (area == "art") return FoundOrNot(ReadAsset("art/" + name), "application/octet-stream");
    if (area == "media") return FoundOrNot(ReadSeedFile("media", name), "application/octet-stream");
    return FoundOrNot(area == "content" ? ReadSeedFile("downloads", name) : std::nullopt, "application/octet-stream");
}

}  // namespace nelka::local
