#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QNetworkAccessManager;

namespace lumivra::functions::nilo {

struct ReferencePicture {
    QString src;   // the picture's address
    QString title; // the page's title
};

// Finds the picture of an encyclopaedia page through the page-summary REST
// API (GET <base>/page/summary/<title>). Any failure means no picture: the
// answer goes out without one.
class ReferencePictures final {
public:
    // `baseUrl`: e.g. "https://en.wikipedia.org/api/rest_v1" (a local fake in tests).
    ReferencePictures(QString baseUrl, int timeoutMs);
    ~ReferencePictures();
    ReferencePictures(const ReferencePictures &) = delete;
    ReferencePictures &operator=(const ReferencePictures &) = delete;

    QCoro::Task<std::optional<ReferencePicture>> find(QString topic);

private:
    QString m_baseUrl;
    int m_timeoutMs;
    QNetworkAccessManager *m_network;
};

} // namespace lumivra::functions::nilo
