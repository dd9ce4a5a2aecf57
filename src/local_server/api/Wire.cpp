#include "local_server/api/Wire.h"

#include "local_server/api/Refusal.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QUuid>

namespace nelka::local {
namespace {

bool IsEmpty(const Json& value) {
    if (value.is_string()) {
        return value.get_ref<const std::string&>().empty();
    }
    return value.is_null() || value == false || value == 0 || (value.is_array() && value.empty());
}

}  // namespace

QString NewId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool IsId(const QString& text) {
    return QUuid::fromString(text).toString(QUuid::WithoutBraces) == text;
}

QString RandomText(std::string_view alphabet, int length) {
    QString text;
    while (text.size() < length) {
        text += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(quint32(alphabet.size()))]);
    }
    return text;
}

QString TimeText(Millis time) {
    return QDateTime::fromMSecsSinceEpoch(time, Qt::UTC).toString(time % Second ? Qt::ISODateWithMs : Qt::ISODate);
}

QByteArray ToBytes(const Json& value) {
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), size_t(bytes.size())};
}

Json WithoutEmpty(Json object) {
    for (auto member = object.begin(); member != object.end();) {
        member = IsEmpty(*member) ? object.erase(member) : std::next(member);
    }
    return object;
}

QByteArray ToBase64Url(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray FromBase64Url(const QByteArray& text) {
    return QByteArray::fromBase64(text, QByteArray::Base64UrlEncoding);
}

QString ToCursor(const QString& list, std::int64_t position) {
    return QString::fromLatin1(ToBase64Url(list.toUtf8() + '@' + QByteArray::number(qint64(position))));
}

std::optional<std::int64_t> FromCursor(const QString& list, const QString& cursor) {
    if (cursor.isEmpty()) {
        return std::nullopt;
    }
    const std::int64_t position = FromBase64Url(cursor.toUtf8()).split('@').last().toUInt();
    RequireInput(ToCursor(list, position) == cursor, "Cursor is invalid or expired.");
    return position;
}

}  // namespace nelka::local
