#include "local_server/files/Files.h"

#include "engine/Assets.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace nelka::local {
namespace {

bool IsPlainName(const QString& name) {
    const auto isPlain = [](QChar c) { return c.isLetterOrNumber() || QStringView(u"_-./ ").contains(c); };
    return std::ranges::all_of(name, isPlain) && !name.contains("..");
}

std::optional<QByteArray> ReadAsset(const QString& path) {
    return IsPlainName(path) && Assets::Exists(path) ? std::optional(Assets::Read(path)) : std::nullopt;
}

QImage Draw(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QByteArray ToPng(const QImage& image) {
    constexpr int Uncompressed = 100;  // in process, packing a banner would hold up several frames
    QBuffer buffer;
    image.save(&buffer, "PNG", Uncompressed);
    return buffer.data();
}

std::optional<QByteArray> ArtAsPng(const QString& name) {
    if (const auto svg = ReadAsset("art/" + name + ".svg")) return ToPng(Draw(*svg));
    if (const auto stock = ReadAsset("art/" + name + ".webp")) return ToPng(QImage::fromData(*stock));
    return ReadAsset("art/" + name + ".png");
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
    if (path == "/content/catalog.json") return {200, Assets::Read("content/server/catalog.json")};

    const QString area = path.section('/', 1, 1);
    const QString name = path.section('/', 2);
    if (area == "art" && name.endsWith(".png")) return FoundOrNot(ArtAsPng(name.chopped(4)), "image/png");
    if (area == "media") return FoundOrNot(ReadSeedFile("media", name), "application/octet-stream");
    return FoundOrNot(area == "content" ? ReadSeedFile("downloads", name) : std::nullopt, "application/octet-stream");
}

}  // namespace nelka::local
