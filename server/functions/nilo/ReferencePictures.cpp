/*
 * Looks up one encyclopaedia page summary over HTTP and returns its thumbnail address and page
 * title, or nothing on any failure. The constructor normalises the base address. find builds the
 * summary URL from a topic, hands transport and timeout to exchange on the instance's own network
 * manager, then filters the JSON answer.
 */
#include "functions/nilo/ReferencePictures.h"

#include "functions/nilo/UpstreamHttp.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QUrl>

namespace lumivra::functions::nilo {

// The manager is created here with no parent; the destructor schedules its deletion.
ReferencePictures::ReferencePictures(QString baseUrl, int timeoutMs)
    : m_baseUrl(std::move(baseUrl)), m_timeoutMs(timeoutMs), m_network(new QNetworkAccessManager)
{
    while (m_baseUrl.endsWith(QLatin1Char('/'))) {
        m_baseUrl.chop(1);
    }
}

// deleteLater leaves the actual deletion to the event loop instead of doing it inside the
// destructor.
ReferencePictures::~ReferencePictures() { m_network->deleteLater(); }

QCoro::Task<std::optional<ReferencePicture>> ReferencePictures::find(QString topic)
{
    // simplified() collapses runs of whitespace before the length check, so the 200-character
    // limit applies to the cleaned title.
    topic = topic.simplified();
    if (topic.isEmpty() || topic.size() > 200) {
        co_return std::nullopt;
    }
    // Page titles use underscores for spaces: "Water cycle" is requested as "Water_cycle".
    topic.replace(QLatin1Char(' '), QLatin1Char('_'));
    // Every character of the title is encoded, so it stays one path segment.
    QUrl url(m_baseUrl + QStringLiteral("/page/summary/") + QString::fromLatin1(QUrl::toPercentEncoding(topic)),
             QUrl::TolerantMode);
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("User-Agent", "Lumivra-Nilo/1.0 (study assistant reference pictures)");
    // Redirects are followed, except those from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const UpstreamAnswer answer = co_await exchange(*m_network, request, "GET", QByteArray(), m_timeoutMs);
    // Any status other than 200 gives no picture, including 0 after a timeout or transport error.
    if (answer.status != 200) {
        co_return std::nullopt;
    }
    const QJsonObject page = answer.json.object();
    // Disambiguation pages are skipped rather than illustrated.
    if (page.value(QStringLiteral("type")).toString() == QLatin1String("disambiguation")) {
        co_return std::nullopt;
    }
    const QString source = page.value(QStringLiteral("thumbnail")).toObject().value(QStringLiteral("source")).toString();
    const QUrl picture(source, QUrl::StrictMode);
    // Only an absolute http or https address passes. A missing thumbnail gives an empty source,
    // which fails here.
    if (!picture.isValid() || (picture.scheme() != QLatin1String("https") && picture.scheme() != QLatin1String("http"))) {
        co_return std::nullopt;
    }
    ReferencePicture found;
    found.src = source;
    found.title = page.value(QStringLiteral("title")).toString();
    co_return found;
}

} // namespace lumivra::functions::nilo
