#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>

namespace nelka {

/// A loaded piece of content: the text of its own file, and its pictures, which can be drawn by name until it is
/// released.
class Content {
public:
    /// `pictures` maps asset paths to the files that stand in for them.
    Content(QString key, QByteArray text, std::map<QString, QString> pictures = {});
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    const QString key;
    const QByteArray text;

private:
    const std::map<QString, QString> pictures;
};

/// The content is released with the last handle on it.
using ContentHandle = std::shared_ptr<const Content>;

}  // namespace nelka
