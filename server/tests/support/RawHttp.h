#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace lumivra::testing {

struct RawResponse {
    int status = 0; // 0 when no status line arrived
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool closedEarly = false; // the server closed before the whole request was sent

    [[nodiscard]] QByteArray header(QByteArrayView name) const;
};

// Sends bytes exactly as given over a fresh TCP connection (no client-side
// path clean-up) and reads one response. `bodyChunks` are written one after
// another; the exchange stops at the first complete response.
RawResponse rawHttp(quint16 port, const QByteArray &head, const QList<QByteArray> &bodyChunks = {},
                    int timeoutMs = 10000);

// A GET of `target` (path and query as sent on the wire) with optional extra header lines.
RawResponse rawGet(quint16 port, const QByteArray &target, const QByteArray &extraHeaders = {});

} // namespace lumivra::testing
