#include "platform/content/ContentHandle.h"

#include "engine/Assets.h"

namespace nelka {

Content::Content(QString key, QByteArray text, std::map<QString, QString> pictures)
    : key(std::move(key)), text(std::move(text)), pictures(std::move(pictures)) {
    for (const auto& [path, file] : this->pictures) Assets::Mount(path, file);
}

Content::~Content() {
    for (const auto& [path, file] : pictures) Assets::Unmount(path, file);
}

}  // namespace nelka
