#pragma once

#include <QByteArray>
#include <QStringList>
#include <map>
#include <memory>

namespace nelka {

/// A loaded piece of content: the text of its own file, and its pictures, which can be drawn by name until it is
/// released.
class Content {
public:
    /// `pictures` holds the bytes of each by its name.
    Content(QString key, QByteArray text, const std::map<QString, QByteArray>& pictures = {});
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    const QString key;
    const QByteArray text;

private:
    QStringList pictureNames;
};

/// The content is released with the last handle on it.
using ContentHandle = std::shared_ptr<const Content>;

}  // namespace nelka
