/*
 * Finds the end of a request's header block and reads from it how the body is framed. HeadLength
 * says when the block is complete; ReadHead then splits it into lines and feeds them to a
 * HeadReader, the version first, then each header, then Finish, which judges what only the whole
 * set of headers can show. A fault does not stop the reading: the first one is kept as the
 * refusal, and the other fields mean something only while that is 0.
 */
#include "local_server/front/HttpFraming.h"

#include <QList>

#include <algorithm>
#include <cctype>
#include <optional>

namespace nelka::local {
namespace {

/// A length of more digits could overflow; no body of ours comes near it.
constexpr qsizetype MaxLengthDigits = 18;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

/// The characters of a header's name (RFC 9110, section 5.6.2).
bool IsTokenCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

/// A control character other than the tab, which no header's value may hold: a NUL, a lone CR, a vertical tab.
bool IsControl(char c) {
    // The cast matters where char is signed: a byte above 0x7F, as in UTF-8 text, would be
    // negative and pass for a control character.
    return (uchar(c) < 0x20 && c != '\t') || c == 0x7F;
}

/// Only spaces and tabs surround a header's value; a vertical tab or a form feed is part of it.
QByteArrayView WithoutBlanks(QByteArrayView value) {
    while (!value.isEmpty() && IsBlank(value.front())) value = value.sliced(1);
    while (!value.isEmpty() && IsBlank(value.back())) value.chop(1);
    return value;
}

/// Where the request line starts: Qt's parser skips blanks and empty lines before it.
qsizetype RequestLineStart(QByteArrayView bytes) {
    const auto isLeadingSpace = [](char c) { return IsBlank(c) || c == '\r' || c == '\n' || c == '\v'; };
    return std::find_if_not(bytes.begin(), bytes.end(), isLeadingSpace) - bytes.begin();
}

// Takes off one CR at most. A second one stays in the line, so "\r\r\n" does not count as the
// empty line that ends the block.
QByteArrayView WithoutCarriageReturn(QByteArrayView line) {
    return line.endsWith('\r') ? line.chopped(1) : line;
}

/// The comma-separated, case-insensitive tokens of a list header.
QList<QByteArray> Tokens(QByteArrayView value) {
    QList<QByteArray> tokens;
    // "Keep-Alive, , Upgrade" gives "keep-alive" and "upgrade"; empty entries are dropped.
    for (const QByteArray& token : value.toByteArray().toLower().split(',')) {
        if (const QByteArray trimmed = token.trimmed(); !trimmed.isEmpty()) tokens.push_back(trimmed);
    }
    return tokens;
}

// Stricter than toLongLong, which would accept "+5"; an empty text is no number either.
bool IsDecimal(QByteArrayView text) {
    return !text.isEmpty() && text.size() <= MaxLengthDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Collects what the header lines say about framing, and the first fault among them.
class HeadReader {
public:
    // The line must not be empty, since its first character is read at once; ReadHead stops before
    // the empty one. The order of the tests decides which reason is given: "Host : a" fails for
    // its space before the general test of the name's characters.
    void Line(QByteArrayView line) {
        const qsizetype colon = line.indexOf(':');
        if (IsBlank(line.front())) {
            Refuse(400, "A header line is folded.");
        } else if (colon <= 0) {
            Refuse(400, "A header line has no name.");
        } else if (std::any_of(line.begin(), line.begin() + colon, IsBlank)) {
            Refuse(400, "A header's name ends in a space.");
        } else if (!std::all_of(line.begin(), line.begin() + colon, IsTokenCharacter)) {
            Refuse(400, "A header's name holds a character that no name may.");
        } else if (std::any_of(line.begin() + colon, line.end(), IsControl)) {
            Refuse(400, "A header's value holds a control character.");
        } else {
            Field(line.first(colon), WithoutBlanks(line.sliced(colon + 1)));
        }
    }

    /// "HTTP/1.1" and "HTTP/1.0" are understood, and a later 1.x is read as 1.1 (RFC 9110, section 2.5).
    void Version(QByteArrayView version) {
        // The size is tested first, so that the indexes after it exist; isdigit needs the cast
        // because a negative char is outside its domain.
        const bool isWellFormed = version.size() == 8 && version.startsWith("HTTP/") && version[6] == '.' &&
                                  std::isdigit(uchar(version[5])) && std::isdigit(uchar(version[7]));
        if (!isWellFormed) {
            Refuse(400, "The request line names no HTTP version.");
        } else if (version[5] != '1') {
            Refuse(505, "Only versions 1.0 and 1.1 of HTTP are spoken here.");
        }
        isHttp10 = version == "HTTP/1.0";
        // Assigned outright, so Version has to run before the headers: afterwards it would wipe
        // out a "Connection: close".
        head.keepsAlive = !isHttp10;
    }

    void Refuse(int status, const char* reason) {
        // Later faults do not replace the first, so status and reason belong together.
        if (!head.refusal) {
            head.refusal = status;
            head.reason = reason;
        }
    }

    RequestHead Finish(bool isGet) {
        // Has to wait for the last header, as a Content-Length may follow the Transfer-Encoding it
        // conflicts with.
        if (hasCodings) Codings();
        // HTTP/1.0 had no Host; one that 1.1 sends twice could name two servers (RFC 9112, section 3.2).
        if (hosts > 1 || (hosts == 0 && !isHttp10)) Refuse(400, "A request needs one Host header.");
        head.isChunked = hasCodings;
        head.contentLength = length ? length->toLongLong() : 0;
        // The expectation is dropped when no body is announced, or under HTTP/1.0.
        head.expectsContinue &= !isHttp10 && (head.isChunked || head.contentLength > 0);
        // Both headers are needed: "Upgrade: websocket" without "Connection: upgrade" stays an
        // ordinary GET.
        head.isWebSocket = isGet && upgrades && wantsWebSocket;
        if (head.isWebSocket && (head.webSocketKey.isEmpty() || version != "13")) {
            Refuse(400, "A WebSocket handshake needs a key, and version 13.");
        }
        return head;
    }

    RequestHead head;

private:
    // Names are compared in lower case, and headers not listed here are passed over. Flags and
    // codings add up over repeated headers, while the authorization and the WebSocket key and
    // version keep the last value.
    void Field(QByteArrayView name, QByteArrayView value) {
        const QByteArray key = name.toByteArray().toLower();
        if (key == "content-length") {
            Length(value);
        } else if (key == "transfer-encoding") {
            codings += Tokens(value);
            // Kept apart from the list, so that a Transfer-Encoding with an empty value is refused
            // and not overlooked.
            hasCodings = true;
        } else if (key == "connection") {
            // Can only turn the flag off, so an HTTP/1.0 client that asks for keep-alive is still
            // closed.
            head.keepsAlive &= !Tokens(value).contains("close");
            upgrades |= Tokens(value).contains("upgrade");
        } else if (key == "upgrade") {
            wantsWebSocket |= Tokens(value).contains("websocket");
        } else if (key == "host") {
            ++hosts;
        } else if (key == "expect") {
            head.expectsContinue |= Tokens(value).contains("100-continue");
        } else if (key == "authorization") {
            head.authorization = value.toByteArray();
        } else if (key == "sec-websocket-key") {
            head.webSocketKey = value.toByteArray();
        } else if (key == "sec-websocket-version") {
            version = value.toByteArray();
        }
    }

    void Length(QByteArrayView value) {
        if (!IsDecimal(value)) {
            Refuse(400, "Content-Length is not a number of bytes.");
        } else if (length && *length != value) {
            Refuse(400, "Two different Content-Length headers.");
        }
        length = value.toByteArray();
    }

    // The codings stand in the order sent, across several headers: "gzip, chunked" gets 501, while
    // "chunked, gzip" and "gzip" alone get 400.
    void Codings() {
        if (length) {
            Refuse(400, "Content-Length and Transfer-Encoding together.");
        } else if (codings.isEmpty() || codings.back() != "chunked") {
            Refuse(400, "The last transfer coding is not chunked.");
        } else if (codings.size() > 1) {
            Refuse(501, "Only the chunked transfer coding is understood.");
        }
    }

    std::optional<QByteArray> length;
    QList<QByteArray> codings;
    bool hasCodings = false;
    bool upgrades = false;
    bool wantsWebSocket = false;
    bool isHttp10 = false;
    int hosts = 0;
    QByteArray version;
};

}  // namespace

// In "GET / HTTP/1.1\r\n\r\n" the first LF is at 15, so the next line starts at 16 and ends at 17;
// without its CR it is empty, and the length is 18. Nothing is remembered between calls, so each
// one scans from the start.
qsizetype HeadLength(QByteArrayView bytes) {
    qsizetype lineStart = bytes.indexOf('\n', RequestLineStart(bytes));
    if (lineStart < 0) return 0;
    for (++lineStart;;) {
        const qsizetype lineEnd = bytes.indexOf('\n', lineStart);
        if (lineEnd < 0) return 0;
        if (WithoutCarriageReturn(bytes.sliced(lineStart, lineEnd - lineStart)).isEmpty()) return lineEnd + 1;
        lineStart = lineEnd + 1;
    }
}

RequestHead ReadHead(QByteArrayView block) {
    QList<QByteArrayView> lines;
    for (qsizetype start = RequestLineStart(block), end; (end = block.indexOf('\n', start)) >= 0; start = end + 1) {
        lines.push_back(WithoutCarriageReturn(block.sliced(start, end - start)));
    }
    HeadReader reader;
    // Runs of spaces collapse into one, so only the number of parts counts. With fewer or more
    // than three, Version receives an empty text and refuses the request.
    const QList<QByteArray> requestLine = lines.value(0).toByteArray().simplified().split(' ');
    const bool isGet = requestLine.value(0) == "GET";
    reader.head.target = requestLine.value(1);
    reader.Version(requestLine.size() == 3 ? requestLine[2] : QByteArray());
    for (const QByteArrayView line : lines.mid(1)) {
        if (line.isEmpty()) break;
        reader.Line(line);
    }
    return reader.Finish(isGet);
}

}  // namespace nelka::local
