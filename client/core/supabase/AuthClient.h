#pragma once

#include "core/supabase/AuthResponse.h"
#include "core/supabase/AuthState.h"
#include "core/supabase/HttpResult.h"
#include "core/supabase/SessionStore.h"

#include "CoroWaitQueue.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace lumivra {

// E-mail and password accounts of the authentication service ("/auth/v1").
// Holds the current session (readable at any time without a network call),
// keeps it in its SessionStore, renews it shortly before it expires and
// announces every change as an AuthState. Every failing operation throws
// AuthError with a readable message; nothing is retried.
class AuthClient final : public QObject {
    Q_OBJECT
public:
    AuthClient(QUrl baseUrl, QString anonKey, QNetworkAccessManager *network, SessionStore store,
               bool autoRefreshToken, QObject *parent = nullptr);

    // Reads the stored session and announces it as InitialSession. A stored
    // session that has expired is renewed in the background.
    void initialize();

    [[nodiscard]] std::optional<AuthSession> currentSession() const { return m_session; }
    [[nodiscard]] std::optional<AuthUser> currentUser() const;
    [[nodiscard]] std::optional<AuthState> latestState() const { return m_latest; }

    // Calls `listener` at once with the latest event (when there has been one),
    // then for every later event while `context` lives.
    QMetaObject::Connection onAuthStateChange(QObject *context, std::function<void(const AuthState &)> listener);

    QCoro::Task<AuthResponse> signUp(QString email, QString password, QJsonObject userData = {});
    QCoro::Task<AuthResponse> signInWithPassword(QString email, QString password);
    // Ends the session on this device even when the service cannot be told.
    QCoro::Task<void> signOut();
    QCoro::Task<void> resetPasswordForEmail(QString email, QString redirectTo = {});
    QCoro::Task<AuthUser> updatePassword(QString password);
    QCoro::Task<AuthSession> refreshSession();

    // The token to send with a request: the session's access token (renewed
    // first when it is about to expire) or the anonymous key.
    QCoro::Task<QString> bearerToken();
    [[nodiscard]] const QString &anonKey() const { return m_anonKey; }

Q_SIGNALS:
    void authStateChanged(const lumivra::AuthState &state);

private:
    QCoro::Task<HttpResult> call(QByteArray method, QString path, QJsonObject body, QString bearer);
    QCoro::Task<void> refreshInBackground();
    void setSession(std::optional<AuthSession> session, AuthChangeEvent event);
    void scheduleRefresh();
    [[noreturn]] static void fail(const HttpResult &result);

    QUrl m_baseUrl;
    QString m_anonKey;
    QNetworkAccessManager *m_network;
    SessionStore m_store;
    bool m_autoRefresh;
    std::optional<AuthSession> m_session;
    std::optional<AuthState> m_latest;
    QTimer m_refreshTimer;
    bool m_refreshing = false;
    CoroWaitQueue m_refreshWaiters;
};

} // namespace lumivra
