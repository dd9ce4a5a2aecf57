#include "platform/content/ContentHandle.h"

#include "engine/Art.h"

namespace nelka {
namespace {

/// The album may hold the same room as the home screen.
std::map<QString, int> usersOfPicture;

}  // namespace

Content::Content(QString key, QByteArray text, const std::map<QString, QByteArray>& pictures)
    : key(std::move(key)), text(std::move(text)) {
    for (const auto& [name, bytes] : pictures) {
        pictureNames << name;
        if (++usersOfPicture[name] == 1) Art::Provide(name, bytes);
    }
}

Content::~Content() {
    for (const QString& name : pictureNames) {
        if (--usersOfPicture[name] == 0) Art::Provide(name, {});
    }
}

}  // namespace nelka
