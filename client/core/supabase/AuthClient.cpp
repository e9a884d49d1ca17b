/*
 * Talks to the auth service under /auth/v1 for sign-up, password sign-in, sign-out, password
 * recovery and update, and token refresh. It keeps the session in memory and in the session store.
 * Every session change goes through setSession, which saves or clears the store, reschedules the
 * single-shot refresh timer, records the latest state and emits authStateChanged. Only one refresh
 * request runs at a time: callers arriving while m_refreshing is set wait on m_refreshWaiters,
 * then use whatever session it left. bearerToken renews a token that expires within ten seconds
 * before handing it out.
 */
#include "core/supabase/AuthClient.h"

#include "core/supabase/AuthError.h"
#include "core/supabase/HttpTransport.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrlQuery>

namespace lumivra {

namespace {

qint64 nowSeconds() { return QDateTime::currentSecsSinceEpoch(); }

// Renew this long before expiry (never more than half the token's life).
qint64 refreshMargin(const AuthSession &session)
{
    constexpr qint64 Margin = 60;
    // For example, expiresIn 3600 gives min(60, 1800) = 60. expiresIn 90 gives 45. expiresIn 1
    // gives max(1, 0) = 1. An unknown or zero life falls back to 60.
    return session.expiresIn > 0 ? std::min(Margin, std::max<qint64>(1, session.expiresIn / 2)) : Margin;
}

// A failed background renewal is tried again after this long while the token still works.
constexpr int RefreshRetryMs = 30000;

} // namespace

AuthClient::AuthClient(QUrl baseUrl, QString anonKey, QNetworkAccessManager *network, SessionStore store,
                       bool autoRefreshToken, QObject *parent)
    : QObject(parent), m_baseUrl(std::move(baseUrl)), m_anonKey(std::move(anonKey)), m_network(network),
      m_store(std::move(store)), m_autoRefresh(autoRefreshToken)
{
    // Single shot: each scheduleRefresh starts it for the next due time, and a refresh that gets
    // no usable answer restarts it for the retry.
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, [this] { refreshInBackground(); });
}

void AuthClient::initialize()
{
    m_session = m_store.load(nowSeconds());
    // Recorded as InitialSession even when nothing was stored, so listeners always receive a first
    // state once initialize has run.
    m_latest = AuthState{AuthChangeEvent::InitialSession, m_session};
    Q_EMIT authStateChanged(*m_latest);
    scheduleRefresh();
}

std::optional<AuthUser> AuthClient::currentUser() const
{
    if (!m_session) {
        return std::nullopt;
    }
    return m_session->user;
}

QMetaObject::Connection AuthClient::onAuthStateChange(QObject *context,
                                                      std::function<void(const AuthState &)> listener)
{
    // Replays the latest state at once, so a listener attached after initialize still gets it.
    // Before initialize, nothing is replayed.
    if (m_latest) {
        listener(*m_latest);
    }
    return connect(this, &AuthClient::authStateChanged, context, std::move(listener));
}

QCoro::Task<HttpResult> AuthClient::call(QByteArray method, QString path, QJsonObject body, QString bearer)
{
    QUrl url = m_baseUrl;
    // The path may carry a query. For example, "/token?grant_type=password" becomes the path
    // /auth/v1/token with the query grant_type=password. With no '?', indexOf gives -1 and
    // left(-1) keeps the whole path.
    const int queryAt = path.indexOf(QLatin1Char('?'));
    url.setPath(url.path() + QStringLiteral("/auth/v1") + path.left(queryAt));
    if (queryAt >= 0) {
        url.setQuery(path.mid(queryAt + 1));
    }
    QNetworkRequest request(url);
    request.setRawHeader("apikey", m_anonKey.toUtf8());
    // With no user token, the anon key is also sent as the bearer.
    request.setRawHeader("Authorization", "Bearer " + (bearer.isEmpty() ? m_anonKey : bearer).toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Only a GET with an empty body sends nothing. Every other call sends the JSON, so an empty
    // object goes out as "{}".
    const QByteArray payload = body.isEmpty() && method == "GET" ? QByteArray()
                                                                  : QJsonDocument(body).toJson(QJsonDocument::Compact);
    co_return co_await sendHttp(m_network, request, method, payload);
}

void AuthClient::fail(const HttpResult &result)
{
    // The code is taken from error_code, or from error when that is empty. The message comes from
    // failureMessage, given those field names. fail always throws, and callers rely on it never
    // returning.
    const QJsonValue json = result.json();
    QString code;
    if (json.isObject()) {
        const QJsonObject object = json.toObject();
        code = object.value(QLatin1String("error_code")).toString();
        if (code.isEmpty()) {
            code = object.value(QLatin1String("error")).toString();
        }
    }
    throw AuthError(result.failureMessage({"msg", "error_description", "message", "error"}), result.status, code);
}

QCoro::Task<AuthResponse> AuthClient::signUp(QString email, QString password, QJsonObject userData)
{
    QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    if (!userData.isEmpty()) {
        body.insert(QStringLiteral("data"), userData);
    }
    // The guard is taken before the await. If the client is destroyed while waiting, the answer is
    // still returned but no session is stored.
    QPointer<AuthClient> self(this);
    const HttpResult result = co_await call("POST", QStringLiteral("/signup"), body, {});
    if (!result.ok()) {
        fail(result);
    }
    const QJsonObject json = result.json().toObject();
    AuthResponse response;
    response.session = AuthSession::fromJson(json, nowSeconds());
    // The answer may hold a session, a user under "user", or the user object itself, recognised by
    // its "id". With none of these, user keeps its default.
    if (response.session) {
        response.user = response.session->user;
    } else if (json.value(QLatin1String("user")).isObject()) {
        response.user = AuthUser::fromJson(json.value(QLatin1String("user")).toObject());
    } else if (!json.value(QLatin1String("id")).toString().isEmpty()) {
        response.user = AuthUser::fromJson(json);
    }
    if (self && response.session) {
        self->setSession(response.session, AuthChangeEvent::SignedIn);
    }
    co_return response;
}

QCoro::Task<AuthResponse> AuthClient::signInWithPassword(QString email, QString password)
{
    const QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    QPointer<AuthClient> self(this);
    const HttpResult result = co_await call("POST", QStringLiteral("/token?grant_type=password"), body, {});
    if (!result.ok()) {
        fail(result);
    }
    auto session = AuthSession::fromJson(result.json().toObject(), nowSeconds());
    if (!session) {
        // A successful status without a session is still treated as a failed sign-in.
        throw AuthError(QStringLiteral("The sign-in answer carried no session."), result.status);
    }
    if (self) {
        self->setSession(session, AuthChangeEvent::SignedIn);
    }
    co_return AuthResponse{session, session->user};
}

QCoro::Task<void> AuthClient::signOut()
{
    // A copy is needed because setSession clears m_session before the logout call reads the access
    // token.
    const std::optional<AuthSession> ending = m_session;
    // Forget the session here first: signing out must work offline too.
    m_refreshTimer.stop();
    setSession(std::nullopt, AuthChangeEvent::SignedOut);
    if (ending) {
        // Tell the service so the refresh token stops working; its answer changes nothing here.
        co_await call("POST", QStringLiteral("/logout?scope=local"), {}, ending->accessToken);
    }
}

QCoro::Task<void> AuthClient::resetPasswordForEmail(QString email, QString redirectTo)
{
    QString path = QStringLiteral("/recover");
    if (!redirectTo.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("redirect_to"), QString::fromUtf8(QUrl::toPercentEncoding(redirectTo)));
        path += QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
    }
    const QJsonObject body{{QStringLiteral("email"), email}};
    const HttpResult result = co_await call("POST", path, body, {});
    if (!result.ok()) {
        fail(result);
    }
}

QCoro::Task<AuthUser> AuthClient::updatePassword(QString password)
{
    QPointer<AuthClient> self(this);
    // Checked before any await, so nothing is sent while signed out.
    if (!m_session) {
        throw AuthError(QStringLiteral("Not signed in."), 401, QStringLiteral("session_missing"));
    }
    // May refresh first, so the PUT carries a token that will not expire within ten seconds.
    const QString token = co_await bearerToken();
    const QJsonObject body{{QStringLiteral("password"), password}};
    const HttpResult result = co_await call("PUT", QStringLiteral("/user"), body, token);
    if (!result.ok()) {
        fail(result);
    }
    const AuthUser user = AuthUser::fromJson(result.json().toObject());
    if (self && self->m_session) {
        AuthSession updated = *self->m_session;
        // An answer with no id keeps the stored user, but the session is still saved and
        // UserUpdated is emitted.
        if (!user.id.isEmpty()) {
            updated.user = user;
        }
        self->setSession(updated, AuthChangeEvent::UserUpdated);
    }
    co_return user;
}

QCoro::Task<AuthSession> AuthClient::refreshSession()
{
    QPointer<AuthClient> self(this);
    // Joins the refresh under way instead of spending the refresh token twice. If that refresh
    // ended signed out, the caller gets an error.
    if (m_refreshing) {
        co_await m_refreshWaiters.wait();
        if (!self || !self->m_session) {
            throw AuthError(QStringLiteral("Session expired. Please sign in again."), 401,
                            QStringLiteral("session_missing"));
        }
        AuthSession current = *self->m_session; // co_return of a member would move from it
        co_return current;
    }
    if (!m_session || m_session->refreshToken.isEmpty()) {
        throw AuthError(QStringLiteral("Not signed in."), 401, QStringLiteral("session_missing"));
    }
    // Set before the await, so callers arriving during the request wait instead of sending their
    // own.
    m_refreshing = true;
    const QJsonObject body{{QStringLiteral("refresh_token"), m_session->refreshToken}};
    const HttpResult result = co_await call("POST", QStringLiteral("/token?grant_type=refresh_token"), body, {});
    // The client is gone, so no member is touched and the error goes to the caller.
    if (!self) {
        throw AuthError(QStringLiteral("The backend client was closed."));
    }
    // Cleared before setSession and notifyAll, so listeners and woken waiters see the refresh as
    // finished.
    m_refreshing = false;
    std::optional<AuthSession> renewed;
    if (result.ok()) {
        renewed = AuthSession::fromJson(result.json().toObject(), nowSeconds());
    }
    if (renewed) {
        setSession(renewed, AuthChangeEvent::TokenRefreshed);
    } else if (result.answered() && result.status >= 400 && result.status < 500) {
        // The refresh token was refused: the session is over.
        setSession(std::nullopt, AuthChangeEvent::SignedOut);
    } else {
        // Anything else, such as no answer, a server error, or a 2xx without a usable session,
        // keeps the current session and retries after RefreshRetryMs (30 s).
        m_refreshTimer.start(RefreshRetryMs);
    }
    // Waiters are woken before fail throws, so a failed refresh never leaves them waiting.
    m_refreshWaiters.notifyAll();
    if (!renewed) {
        // fail throws, so the dereference below runs only when renewed holds a session.
        fail(result);
    }
    co_return *renewed;
}

QCoro::Task<void> AuthClient::refreshInBackground()
{
    try {
        co_await refreshSession();
    } catch (const std::exception &) {
        // Reported through the events (signed out) or tried again by the timer.
    }
}

QCoro::Task<QString> AuthClient::bearerToken()
{
    QPointer<AuthClient> self(this);
    // Waits for a running refresh, so the token handed out is the renewed one.
    if (m_refreshing) {
        co_await m_refreshWaiters.wait();
    }
    if (!self || !self->m_session) {
        // Without a session the anon key is the bearer; a destroyed client yields an empty string.
        QString token = self ? self->m_anonKey : QString();
        co_return token;
    }
    if (self->m_session->expiresWithin(10, nowSeconds()) && !self->m_session->refreshToken.isEmpty()) {
        try {
            co_await self->refreshSession();
        } catch (const std::exception &) {
            // Send what we have; the service answers with its own readable refusal.
        }
    }
    if (!self) {
        co_return QString();
    }
    // If the refresh ended the session, this falls back to the anon key.
    QString token = self->m_session ? self->m_session->accessToken : self->m_anonKey;
    co_return token;
}

void AuthClient::setSession(std::optional<AuthSession> session, AuthChangeEvent event)
{
    m_session = std::move(session);
    if (m_session) {
        m_store.save(*m_session);
    } else {
        m_store.clear();
    }
    // The store and timer are updated before the signal, so a listener reading either one sees the
    // new session.
    scheduleRefresh();
    m_latest = AuthState{event, m_session};
    Q_EMIT authStateChanged(*m_latest);
}

void AuthClient::scheduleRefresh()
{
    m_refreshTimer.stop();
    // No timer runs without auto-refresh, a session, a refresh token and a known expiry time.
    if (!m_autoRefresh || !m_session || m_session->refreshToken.isEmpty() || m_session->expiresAt <= 0) {
        return;
    }
    // For example, expiresAt = now + 3600 with a margin of 60 gives dueIn 3540, so the timer is
    // set to 3,540,000 ms. A time already past clamps to 0 and fires at once. The one-day cap of
    // 86,400,000 ms keeps the value within int range.
    const qint64 dueIn = m_session->expiresAt - refreshMargin(*m_session) - nowSeconds();
    m_refreshTimer.start(static_cast<int>(std::clamp<qint64>(dueIn, 0, 24 * 3600) * 1000));
}

} // namespace lumivra
