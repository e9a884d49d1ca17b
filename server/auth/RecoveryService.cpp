/*
 * Builds the password-recovery flow from three request handlers, HTML page helpers and a mail
 * builder. recover() stores only a hash of a fresh token through a service transaction and, when
 * the database returns a value, mails the raw token inside a link. resetPage() checks that hash
 * and renders a form that carries the token. resetSubmit() parses the urlencoded form and asks the
 * database to reset the password. The shared RateLimits guard recover() and resetSubmit(), and
 * every HTML reply goes through page() so it gets the same headers.
 */
#include "auth/RecoveryService.h"

#include "config/ServerConfig.h"
#include "db/PgPool.h"
#include "auth/Accounts.h"
#include "auth/AuthReplies.h"
#include "auth/AuthService.h"
#include "db/Transaction.h"
#include "mail/MailProvider.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace lumivra::auth {

namespace {

// Each call opens a new transaction with service settings, and the caller must commit or roll it
// back.
QCoro::Task<db::Transaction> serviceTransaction(db::PgPool &pool)
{
    co_return co_await db::Transaction::begin(pool, db::TransactionSettings::service());
}

// A tiny self-contained page; every dynamic text is escaped.
http::HttpResponse page(int status, const QString &title, const QString &bodyHtml)
{
    // The title is escaped, but bodyHtml is inserted as given, so callers must escape any dynamic
    // text inside it. Because %1 appears twice, the title fills both the title tag and the
    // heading.
    const QString html = QStringLiteral(
        "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>%1 - Lumivra</title><style>"
        "body{font-family:system-ui,sans-serif;background:#f1f5f9;margin:0;padding:48px 16px;color:#0f172a}"
        "main{max-width:420px;margin:0 auto;background:#fff;border-radius:16px;padding:32px;"
        "box-shadow:0 4px 24px rgba(15,23,42,.08)}"
        "h1{font-size:22px;margin:0 0 16px}label{display:block;margin:16px 0 6px;font-weight:600}"
        "input{width:100%;box-sizing:border-box;padding:10px 12px;border:1px solid #cbd5e1;border-radius:8px;font-size:16px}"
        "button{margin-top:24px;width:100%;padding:12px;border:0;border-radius:8px;background:#0284c7;color:#fff;"
        "font-size:16px;font-weight:600;cursor:pointer}.error{color:#b91c1c}"
        "</style></head><body><main><h1>%1</h1>%2</main></body></html>")
                             .arg(title.toHtmlEscaped(), bodyHtml);
    // These headers keep a page that holds a token out of caches, keep the token-bearing URL out
    // of Referer headers, and forbid framing. The policy allows only inline styles and forms that
    // post back to the same origin.
    return http::HttpResponse::text(status, html.toUtf8(), "text/html; charset=utf-8")
        .withHeader("Cache-Control", "no-store")
        .withHeader("Referrer-Policy", "no-referrer")
        .withHeader("X-Frame-Options", "DENY")
        .withHeader("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'");
}

http::HttpResponse formPage(int status, const QString &token, const QString &error)
{
    QString body;
    // An empty error adds no error paragraph, which is how the first render of the form looks.
    if (!error.isEmpty()) {
        body += QStringLiteral("<p class=\"error\">%1</p>").arg(error.toHtmlEscaped());
    }
    // The form has no action, so the browser posts it to the current address. resetSubmit reads
    // the token from the hidden field. The minlength of 6 is checked only by the browser.
    body += QStringLiteral(
                "<p>Choose a new password for your Lumivra account.</p>"
                "<form method=\"post\">"
                "<input type=\"hidden\" name=\"token\" value=\"%1\">"
                "<label for=\"password\">New password</label>"
                "<input id=\"password\" name=\"password\" type=\"password\" minlength=\"6\" required "
                "autocomplete=\"new-password\">"
                "<label for=\"confirm\">Confirm password</label>"
                "<input id=\"confirm\" name=\"confirm\" type=\"password\" minlength=\"6\" required "
                "autocomplete=\"new-password\">"
                "<button type=\"submit\">Set new password</button></form>")
                .arg(token.toHtmlEscaped());
    return page(status, QStringLiteral("Set a new password"), body);
}

http::HttpResponse invalidLinkPage()
{
    return page(400, QStringLiteral("Link expired"),
                QStringLiteral("<p>This link is invalid or has expired. Request a new one from the "
                               "\"Forgot password?\" screen of the Lumivra app.</p>"));
}

// application/x-www-form-urlencoded, where "+" means a space.
QUrlQuery formFields(QByteArray body)
{
    // The '+' signs are replaced before QUrlQuery decodes percent escapes. A raw '+' therefore
    // becomes a space, while an escaped "%2B" still decodes to '+'. For example, "a+b%2Bc" becomes
    // "a b+c".
    body.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(body));
}

QString formValue(const QUrlQuery &form, const QString &key)
{
    // A missing key gives an empty string, which the callers treat as absent.
    return form.queryItemValue(key, QUrl::FullyDecoded);
}

mail::MailMessage resetMail(const QString &to, const QString &link)
{
    mail::MailMessage message;
    message.to = QStringList{to};
    message.subject = QStringLiteral("Reset your Lumivra password");
    message.text = QStringLiteral("Hello,\n\n"
                                  "Someone asked to reset the password of your Lumivra account. To choose a new "
                                  "password, open this link within one hour:\n\n%1\n\n"
                                  "If you did not ask for this, ignore this e-mail; your password stays as it is.\n")
                       .arg(link);
    // The link is escaped for the href attribute, while the plain-text part carries it unchanged.
    message.html = QStringLiteral("<p>Hello,</p><p>Someone asked to reset the password of your Lumivra account. "
                                  "To choose a new password, open this link within one hour:</p>"
                                  "<p><a href=\"%1\">Reset my password</a></p>"
                                  "<p>If you did not ask for this, ignore this e-mail; your password stays as it "
                                  "is.</p>")
                       .arg(link.toHtmlEscaped());
    return message;
}

} // namespace

RecoveryService::RecoveryService(ServerContext server)
    : m_server(server), m_limits(server.rateLimits())
{
}

QCoro::Task<http::HttpResponse> RecoveryService::recover(http::HttpRequest request)
{
    // The rate check runs before the body is parsed, keyed by clientKey. A refused request gets
    // 429 and never reaches the database.
    if (!m_limits->recoveries.allow(clientKey(request), QDateTime::currentMSecsSinceEpoch())) {
        co_return authErrorReply(429, QStringLiteral("over_email_send_rate_limit"), tooManyRequestsMessage());
    }
    // A body that is not a JSON object gives an empty object, so the email is empty and the reply
    // is 400.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString email = normalizeEmail(body.value(QStringLiteral("email")).toString());
    if (email.isEmpty()) {
        co_return authErrorReply(400, QStringLiteral("validation_failed"), QStringLiteral("Email address is required."));
    }
    const QByteArray token = newOpaqueToken();
    // With kLinkLifetimeSeconds = 3600 this is the text "3600 seconds", which the SQL casts to an
    // interval.
    const QString lifetime = QStringLiteral("%1 seconds").arg(kLinkLifetimeSeconds);
    auto tx = co_await serviceTransaction(m_server.pool());
    // The database receives only tokenHash(token); the raw token exists only in the mailed link.
    const db::PgResult created = co_await tx.exec("select auth.create_recovery_token($1, $2, $3::interval)::text",
                                                  db::params(email, tokenHash(token), lifetime));
    // The commit happens before mailing, so a stored token stays valid even when delivery fails.
    co_await tx.commit();
    // A null result sends no mail, yet falls through to the same 200 reply.
    if (!created.isNull(0, 0)) {
        const QString base = m_server.publicUrl();
        QString link = base;
        // Trailing slashes are chopped so the public URL and kResetPath are joined by exactly one
        // slash, even when the configured URL ends in "//".
        while (link.endsWith(QLatin1Char('/'))) {
            link.chop(1);
        }
        link += kResetPath + QStringLiteral("?token=") + QString::fromLatin1(token);
        bool sent = true;
        // Only std::exception from sending is caught. A delivery failure is logged and does not
        // change the reply.
        try {
            co_await m_server.mail().send(resetMail(email, link));
        } catch (const std::exception &) {
            sent = false;
        }
        if (!sent) {
            // The answer stays the same, so nobody learns whether the account exists.
            qWarning("lumivra-server: a password reset e-mail could not be delivered");
        }
    }
    // Every request that passes validation gets this same empty 200, whether or not mail was sent.
    co_return http::HttpResponse::json(200, QJsonObject());
}

QCoro::Task<http::HttpResponse> RecoveryService::resetPage(http::HttpRequest request)
{
    const QString token = request.query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
    // A missing or empty token shows the invalid-link page without touching the database.
    if (token.isEmpty()) {
        co_return invalidLinkPage();
    }
    auto tx = co_await serviceTransaction(m_server.pool());
    // The token is hashed from its Latin-1 bytes, which must match the bytes recover() hashed when
    // it built the link.
    const db::PgResult valid = co_await tx.exec("select auth.recovery_token_is_valid($1)",
                                                db::params(tokenHash(token.toLatin1())));
    co_await tx.commit();
    if (!valid.boolean(0, 0)) {
        co_return invalidLinkPage();
    }
    co_return formPage(200, token, {});
}

QCoro::Task<http::HttpResponse> RecoveryService::resetSubmit(http::HttpRequest request)
{
    // The form is parsed before the rate check, but nothing reaches the database until the check
    // passes.
    const QUrlQuery form = formFields(request.body);
    const QString token = formValue(form, QStringLiteral("token"));
    const QString password = formValue(form, QStringLiteral("password"));
    if (!m_limits->resets.allow(clientKey(request), QDateTime::currentMSecsSinceEpoch())) {
        // The message is escaped because page() inserts bodyHtml unescaped.
        co_return page(429, QStringLiteral("Please wait"), QStringLiteral("<p>%1</p>").arg(tooManyRequestsMessage().toHtmlEscaped()));
    }
    if (token.isEmpty()) {
        co_return invalidLinkPage();
    }
    // On a mismatch the form is shown again with status 400 and the same token, and no database
    // call is made.
    if (password != formValue(form, QStringLiteral("confirm"))) {
        co_return formPage(400, token, QStringLiteral("The passwords do not match."));
    }
    auto tx = co_await serviceTransaction(m_server.pool());
    std::optional<AuthError> failure;
    // C++ forbids co_await inside a catch handler, so the mapped error is kept in failure and the
    // rollback is awaited after the try block.
    try {
        co_await tx.exec("select auth.reset_password($1, $2)", db::params(tokenHash(token.toLatin1()), password));
    } catch (const db::DbError &error) {
        try {
            // rethrowAsAuthError turns the database error into an AuthError, which is caught at
            // once and kept.
            rethrowAsAuthError(error);
        } catch (const AuthError &mapped) {
            failure = mapped;
        }
    }
    if (failure) {
        co_await tx.rollback();
        // An "otp_expired" code shows the invalid-link page. Any other mapped error shows the form
        // again with that error's status and message.
        if (failure->errorCode == QLatin1String("otp_expired")) {
            co_return invalidLinkPage();
        }
        co_return formPage(failure->status, token, failure->message);
    }
    // The commit is reached only when reset_password raised nothing.
    co_await tx.commit();
    co_return page(200, QStringLiteral("Password changed"),
                   QStringLiteral("<p>Your password has been changed. You can now sign in to the Lumivra app "
                                  "with your new password.</p>"));
}

} // namespace lumivra::auth
