/*
 * Finds request boundaries in a connection's raw bytes without the HTTP parser. feed() gathers
 * head bytes up to the head limit, RequestHead::parse() checks and splits each head, and
 * finishHead() reads the body length and applies the route policy. The framer then counts that
 * many body bytes before looking for the next head. Refusals come back as JSON responses, and
 * closingResponseBytes() turns one into raw bytes that end the connection. Once refused or
 * upgraded, the framer reads nothing more.
 */
#include "http/RequestFramer.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lumivra::http {

namespace {

bool hasToken(const QByteArray &value, QByteArrayView token)
{
    // Header values such as Connection are comma lists, so "keep-alive, Upgrade" holds both
    // tokens. Each part is trimmed and compared case-insensitively.
    for (const QByteArray &part : value.split(',')) {
        if (token.compare(part.trimmed(), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// Offset just past the blank line ending a head ("\n\n" or "\n\r\n"; the
// HTTP parser takes bare line feeds too), searching from `from`; -1 when absent.
qsizetype headEnd(const QByteArray &bytes, qsizetype from)
{
    // Only a '\n' can start a terminator, so the scan skips to each line feed and looks at the
    // next one or two bytes. In "GET / HTTP/1.1\r\n\r\n", the '\n' at offset 15 is followed by
    // "\r\n", giving 18.
    for (qsizetype i = std::max<qsizetype>(from, 0); i < bytes.size(); ++i) {
        if (bytes[i] != '\n') {
            continue;
        }
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            return i + 2;
        }
        if (i + 2 < bytes.size() && bytes[i + 1] == '\r' && bytes[i + 2] == '\n') {
            return i + 3;
        }
    }
    return -1;
}

// RFC 9110 token characters (methods, header names).
bool isToken(QByteArrayView text)
{
    // An empty method or header name is refused.
    if (text.isEmpty()) {
        return false;
    }
    for (const char c : text) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
                        || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
        if (!ok) {
            return false;
        }
    }
    return true;
}

// No control characters but tab, and (for targets) no spaces either.
bool isPrintable(QByteArrayView text, bool allowSpace)
{
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Rejects DEL and control bytes. Tab is allowed only where spaces are; a space itself is
        // rejected in targets.
        if (u == 0x7f || (u < 0x20 && !(allowSpace && u == '\t')) || (!allowSpace && u == ' ')) {
            return false;
        }
    }
    return true;
}

std::optional<qint64> parseLength(const QByteArray &value)
{
    // At most 18 digits keeps the value below 10^18, which cannot overflow qint64. Signs, spaces
    // and empty values are refused.
    if (value.isEmpty() || value.size() > 18) {
        return std::nullopt;
    }
    qint64 length = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        length = length * 10 + (c - '0');
    }
    return length;
}

} // namespace

QByteArray RequestHead::header(QByteArrayView lowerName) const
{
    // An exact match, so callers must pass lowercase names (parse() lowercases them). The first
    // match wins.
    for (const auto &[name, value] : headers) {
        if (name == lowerName) {
            return value;
        }
    }
    return {};
}

bool RequestHead::wantsClose() const
{
    const QByteArray connection = header("connection");
    if (hasToken(connection, "close")) {
        return true;
    }
    // HTTP/1.0 closes unless it sends "Connection: keep-alive". HTTP/1.1 closes only on "close",
    // and "close" wins even when keep-alive is also listed.
    return version != "HTTP/1.1" && !hasToken(connection, "keep-alive");
}

bool RequestHead::expectsContinue() const
{
    // Matches the exact value in any case, and only on HTTP/1.1.
    return header("expect").compare("100-continue", Qt::CaseInsensitive) == 0 && version == "HTTP/1.1";
}

std::optional<RequestHead> RequestHead::parse(QByteArrayView bytes)
{
    RequestHead head;
    qsizetype lineStart = 0;
    bool first = true;
    while (lineStart < bytes.size()) {
        qsizetype lineEnd = bytes.indexOf('\n', lineStart);
        if (lineEnd < 0) {
            // A last line without '\n' is still read, up to the end of the bytes.
            lineEnd = bytes.size();
        }
        QByteArrayView line = bytes.sliced(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (first) {
            first = false;
            // Splitting on single spaces allows exactly one space between the three parts. "GET  /
            // HTTP/1.1" yields four parts and is refused.
            const QList<QByteArray> parts = line.toByteArray().split(' ');
            if (parts.size() != 3 || !isToken(parts[0]) || parts[1].isEmpty() || !isPrintable(parts[1], false)
                || !(parts[2] == "HTTP/1.1" || parts[2] == "HTTP/1.0")) {
                return std::nullopt;
            }
            head.method = parts[0];
            head.target = parts[1];
            head.version = parts[2];
            continue;
        }
        if (line.isEmpty()) {
            // The blank line that ends the head, like any other empty line, carries no header.
            continue;
        }
        // Folded lines, lines without a name and anything the HTTP parser would
        // refuse are refused here: a parser reading them differently could see
        // another body length than ours, or drop the request without an answer.
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.first(colon)) || !isPrintable(line.sliced(colon + 1), true)) {
            return std::nullopt;
        }
        // Values are trimmed, and repeated names are all kept in order.
        head.headers.append({line.first(colon).toByteArray().toLower(), line.sliced(colon + 1).trimmed().toByteArray()});
    }
    // Input without a single line has no request line and is refused.
    if (first) {
        return std::nullopt;
    }
    return head;
}

RequestFramer::Result RequestFramer::feed(QByteArrayView bytes)
{
    Result result;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        // After an upgrade or a refusal, the remaining bytes are left unread.
        if (m_state == State::Upgraded || m_state == State::Refused) {
            break;
        }
        if (m_state == State::Body) {
            // A body split over several reads is counted down across calls. With 10 bytes left and
            // 4 arriving, 6 remain and the state stays Body.
            const qint64 take = std::min<qint64>(m_bodyLeft, bytes.size() - pos);
            m_bodyLeft -= take;
            pos += take;
            if (m_bodyLeft == 0) {
                m_state = State::Between;
            }
            continue;
        }
        // Blank lines between requests are tolerated by the parser; skip them too.
        if (m_state == State::Between && (bytes[pos] == '\r' || bytes[pos] == '\n')) {
            ++pos;
            continue;
        }
        m_state = State::Head;
        const qsizetype before = m_head.size();
        // The head may grow 3 bytes past the limit, so a terminator ending exactly at the limit is
        // still seen whole. Anything longer is refused below.
        const qsizetype room = kMaxHeadBytes + 3 - before;
        m_head.append(bytes.sliced(pos, std::min<qsizetype>(room, bytes.size() - pos)));
        // Starting 2 bytes back finds a terminator split between the previous read and this one,
        // such as "\n\r" followed by "\n".
        const qsizetype end = headEnd(m_head, before - 2);
        if (end < 0 || end > kMaxHeadBytes) {
            if (m_head.size() > kMaxHeadBytes) {
                m_state = State::Refused;
                result.refusal = refusal(431, "Request Header Fields Too Large",
                                         QStringLiteral("The request head is larger than 64 KiB"));
                return result;
            }
            // With no terminator yet and the head under the limit, the bytes stay in m_head until
            // more arrive.
            return result;
        }
        // Only this head's bytes count as consumed. Anything appended past its end is dropped with
        // m_head and read again from `bytes` as body or as the next head.
        pos += end - before;
        const QByteArray head = m_head.left(end);
        m_head.clear();
        if (!finishHead(head, result)) {
            return result;
        }
    }
    return result;
}

bool RequestFramer::finishHead(QByteArrayView headBytes, Result &result)
{
    const auto refuse = [&](HttpResponse response) {
        m_state = State::Refused;
        result.refusal = std::move(response);
        return false;
    };
    std::optional<RequestHead> head = RequestHead::parse(headBytes);
    if (!head) {
        return refuse(refusal(400, "Bad Request", QStringLiteral("Malformed request head")));
    }
    std::optional<qint64> length;
    bool encoded = false;
    bool upgrade = false;
    for (const auto &[name, value] : head->headers) {
        if (name == "content-length") {
            const std::optional<qint64> parsed = parseLength(value);
            // Repeated Content-Length headers must agree: "5" twice passes, while "5" and "6" give
            // 400.
            if (!parsed || (length && *length != *parsed)) {
                return refuse(refusal(400, "Bad Request", QStringLiteral("Invalid Content-Length")));
            }
            length = parsed;
        } else if (name == "transfer-encoding") {
            // Any Transfer-Encoding, chunked or not, leads to 411, because such a body has no
            // length to count.
            encoded = true;
        } else if (name == "upgrade") {
            upgrade = upgrade || value.compare("websocket", Qt::CaseInsensitive) == 0;
        }
    }
    if (encoded) {
        return refuse(refusal(411, "Length Required", QStringLiteral("Request bodies must state their Content-Length")));
    }
    // A bodiless GET asking for websocket skips the policy and the body limit, and ends framing.
    if (upgrade && head->method == "GET" && length.value_or(0) == 0) {
        m_state = State::Upgraded;
        result.heads.append(std::move(*head));
        return true;
    }
    HeadVerdict verdict = m_policy ? m_policy(*head) : HeadVerdict{};
    if (verdict.refusal) {
        return refuse(std::move(*verdict.refusal));
    }
    // A missing Content-Length counts as 0. With a limit of 1000, a length of 1001 gets 413.
    if (length.value_or(0) > verdict.maxBodyBytes) {
        return refuse(refusal(413, "Payload Too Large",
                              QStringLiteral("The request body exceeds the limit of %1 bytes").arg(verdict.maxBodyBytes)));
    }
    head->contentLength = length.value_or(0);
    m_bodyLeft = head->contentLength;
    // A zero-length body goes straight to Between, so the next byte starts a new head.
    m_state = m_bodyLeft > 0 ? State::Body : State::Between;
    result.heads.append(std::move(*head));
    return true;
}

HttpResponse RequestFramer::refusal(int status, const QByteArray &reason, const QString &message)
{
    // statusCode is sent as a string, for example "413", alongside the reason phrase and the
    // message.
    return HttpResponse::json(status, QJsonObject{
                                          {QStringLiteral("statusCode"), QString::number(status)},
                                          {QStringLiteral("error"), QString::fromLatin1(reason)},
                                          {QStringLiteral("message"), message},
                                      });
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    // Unlisted codes get a generic phrase: 201 reads "OK" and 500 reads "Error".
    default: return status < 400 ? "OK" : "Error";
    }
}

QByteArray closingResponseBytes(const HttpResponse &response)
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers) {
        // The response's own length and connection headers are dropped, so exactly one of each is
        // written: a length matching the body, and close.
        if (name.compare("content-length", Qt::CaseInsensitive) != 0 && name.compare("connection", Qt::CaseInsensitive) != 0) {
            bytes += name + ": " + value + "\r\n";
        }
    }
    bytes += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    return bytes + response.body;
}

} // namespace lumivra::http
