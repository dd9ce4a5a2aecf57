/*
 * Converts values between their form in memory and the text that the protocol carries: ids, times,
 * JSON, base64 and cursors. The functions keep no state. The readers IsId and FromCursor both
 * check by writing the value again and comparing, so only the exact spelling that this code
 * produces is accepted.
 */
#include "local_server/api/Wire.h"

#include "local_server/api/Refusal.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QUuid>
#include <cstdio>

namespace nelka::local {
namespace {

constexpr qint64 unixEpochJulianDay = 2440588;

// Zero is tested by value, so 0.0 counts as well. An empty object is not empty in this sense and
// stays in the reply.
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

// Text in braces or with capital letters may parse as a UUID but is written back differently, so
// it is refused.
bool IsId(const QString& text) {
    return QUuid::fromString(text).toString(QUuid::WithoutBraces) == text;
}

// The alphabet must not be empty, and its characters must be single bytes. bounded() excludes its
// upper end, so the index stays inside.
QString RandomText(std::string_view alphabet, int length) {
    QString text;
    while (text.size() < length) {
        text += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(quint32(alphabet.size()))]);
    }
    return text;
}

// Written by hand: a list of records has hundreds of times, and Qt's text of a date goes through its time zones.
QString TimeText(Millis time) {
    // Division rounds towards zero, so times before 1970 need one day less. For -1 the quotient is
    // 0 and the remainder negative: days becomes -1, inDay the last millisecond of the day, and
    // the text 1969-12-31T23:59:59.999Z.
    const Millis days = time / Day - (time % Day < 0 ? 1 : 0);
    const Millis inDay = time - days * Day;
    const QDate date = QDate::fromJulianDay(unixEpochJulianDay + days);
    // Four digits can't hold other years, so these rare dates take Qt's slower way.
    if (date.year() < 1 || date.year() > 9999) {
        return QDateTime::fromMSecsSinceEpoch(time, Qt::UTC).toString(time % Second ? Qt::ISODateWithMs : Qt::ISODate);
    }
    const Millis seconds = inDay / Second;
    std::array<char, 32> text{};
    int length = std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d", date.year(), date.month(),
                               date.day(), int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60));
    if (inDay % Second)
        length += std::snprintf(text.data() + length, text.size() - length, ".%03d", int(inDay % Second));
    return QString::fromLatin1(text.data(), length) + 'Z';
}

QByteArray ToBytes(const Json& value) {
    // The replace handler puts a substitute character where a string is not valid UTF-8; by
    // default dump() would throw.
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The view owns nothing, so the bytes must outlive it unchanged.
std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), size_t(bytes.size())};
}

Json WithoutEmpty(Json object) {
    // erase() returns the next member, so the loop must not advance again after it. Only the top
    // level is thinned out; nested objects keep their empty members.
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
    // A list name may itself contain "@", so the position is what follows the last one. Text that
    // is no number, or too large for toUInt(), becomes 0.
    const std::int64_t position = FromBase64Url(cursor.toUtf8()).split('@').last().toUInt();
    // Decoding skips stray characters and toUInt() hides errors, so the cursor is built again and
    // compared. That catches a foreign list, a changed character and an unreadable position in one
    // test.
    RequireInput(ToCursor(list, position) == cursor, "Cursor is invalid or expired.");
    return position;
}

}  // namespace nelka::local
