#pragma once

#include "http/HttpResponse.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

#include <functional>
#include <optional>

namespace lumivra::http {

// One request head as sent: request line and header fields, nothing decoded.
struct RequestHead {
    QByteArray method;
    QByteArray target; // path and query as sent
    QByteArray version; // "HTTP/1.1", "HTTP/1.0"
    QList<QPair<QByteArray, QByteArray>> headers; // names lower case, values trimmed
    qint64 contentLength = 0; // set by RequestFramer

    // The first field of that name (lower case); empty when absent.
    [[nodiscard]] QByteArray header(QByteArrayView lowerName) const;
    // The connection ends after this request's answer (HTTP/1.0 without
    // keep-alive, or "Connection: close").
    [[nodiscard]] bool wantsClose() const;
    // The client waits for "100 Continue" before sending its body.
    [[nodiscard]] bool expectsContinue() const;

    // Parses a head without its blank line; nullopt when the request line is malformed.
    static std::optional<RequestHead> parse(QByteArrayView head);
};

// What a server says of a request once its head is known: the largest body it
// takes, or an answer that ends the exchange before any body is read.
struct HeadVerdict {
    qint64 maxBodyBytes = 0;
    std::optional<HttpResponse> refusal;
};

using RequestPolicy = std::function<HeadVerdict(const RequestHead &head)>;

// Follows request framing on a connection's raw bytes (head, then
// Content-Length bytes of body, then the next head), without a socket, so it can
// be driven by tests and fuzzers. Heads are bounded by kMaxHeadBytes; bodies
// must state their length; a WebSocket upgrade ends the framing.
class RequestFramer final {
public:
    static constexpr qsizetype kMaxHeadBytes = 64 * 1024;

    enum class State {
        Between, // no byte of the next head yet
        Head,    // part of a head
        Body,
        Upgraded, // a WebSocket upgrade: the bytes after it are not HTTP
        Refused,
    };

    // What feed() found.
    struct Result {
        QList<RequestHead> heads;      // heads completed (and accepted) in these bytes
        std::optional<HttpResponse> refusal; // set when the framing ended in a refusal
    };

    explicit RequestFramer(RequestPolicy policy) : m_policy(std::move(policy)) {}

    Result feed(QByteArrayView bytes);

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] qint64 bodyLeft() const { return m_bodyLeft; }

    // {"statusCode","error","message"}, the shape storage clients read.
    static HttpResponse refusal(int status, const QByteArray &reason, const QString &message);

private:
    // Returns false when the head was refused (the refusal is in `result`).
    bool finishHead(QByteArrayView headBytes, Result &result);

    RequestPolicy m_policy;
    State m_state = State::Between;
    QByteArray m_head;
    qint64 m_bodyLeft = 0;
};

// The reason phrase of a status this server sends.
QByteArray reasonPhrase(int status);

// A whole response in wire form, ending the connection ("Connection: close").
QByteArray closingResponseBytes(const HttpResponse &response);

} // namespace lumivra::http
