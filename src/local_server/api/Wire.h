#pragma once

#include "engine/Json.h"
#include "local_server/Context.h"

#include <QByteArray>
#include <QString>

/// The protocol's ways of writing values.
namespace nelka::local {

/// The owner of public objects and the sender of the server's own notifications.
inline const QString SystemUserId = QStringLiteral("00000000-0000-0000-0000-000000000000");

QString NewId();
bool IsId(const QString& text);
QString RandomText(std::string_view alphabet, int length);

/// RFC 3339 in UTC; the milliseconds show only when there are some.
QString TimeText(Millis time);

QByteArray ToBytes(const Json& value);
std::string_view View(const QByteArray& bytes);

/// The object without its zeros, falses, empty texts and empty lists, which the protocol leaves out.
Json WithoutEmpty(Json object);

QByteArray ToBase64Url(const QByteArray& bytes);
QByteArray FromBase64Url(const QByteArray& text);

/// A cursor is a position in one particular list; `list` names it, and a cursor of another list is refused.
QString ToCursor(const QString& list, std::int64_t position);
std::optional<std::int64_t> FromCursor(const QString& list, const QString& cursor);

}  // namespace nelka::local
