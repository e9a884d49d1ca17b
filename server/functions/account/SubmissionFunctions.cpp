/*
 * Handlers that store user submissions through private database functions: a tax-form file, a
 * coaching inquiry that anonymous callers may also send, and a suggestion. Each runs one
 * callService statement and answers 200 with an empty object on success.
 */
#include "functions/account/AccountFunctions.h"

#include "functions/account/FunctionInput.h"

#include <QJsonObject>

namespace lumivra::functions::account {

QCoro::Task<FunctionResult> submitTaxForm(FunctionContext ctx)
{
    // A missing or non-object attachment reads as an empty object, so each of its fields comes
    // through as empty text.
    const QJsonObject attachment = ctx.object().value(QStringLiteral("attachment")).toObject();
    const QByteArray encoded = text(attachment, QStringLiteral("contentBase64")).toLatin1();
    // The limit is the base64 length of a 10 MB file, (10485760 / 3 + 1) * 4 = 13981016
    // characters. It is checked before decoding, so oversized input is never decoded.
    if (encoded.size() > (kMaxTaxFormBytes / 3 + 1) * 4) {
        throw FunctionError(413, QStringLiteral("The file is larger than 10 MB."));
    }
    // Strict decoding: any invalid character rejects the file; none is silently skipped.
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        throw FunctionError(400, QStringLiteral("The file could not be read."));
    }
    // The bytes are sent as PostgreSQL hex bytea text, a backslash-x prefix followed by two hex
    // digits per byte, and the SQL casts it with ::bytea.
    co_await callService(ctx, "select private.submit_tax_form($1, $2, $3, $4::bytea)",
                         db::params(ctx.userId(), text(attachment, QStringLiteral("filename")),
                                    text(attachment, QStringLiteral("contentType")),
                                    QByteArray("\\x" + decoded.decoded.toHex())));
    co_return FunctionResult::ok();
}

QCoro::Task<FunctionResult> submitCoachingInquiry(FunctionContext ctx)
{
    const QJsonObject body = ctx.object();
    std::optional<QString> childId;
    // child_id is optional. If absent or null it stays unset; any other value must be a valid id,
    // or the request fails with 400.
    if (!body.value(QStringLiteral("child_id")).isNull() && !body.value(QStringLiteral("child_id")).isUndefined()) {
        childId = requiredId(body, QStringLiteral("child_id"));
    }
    // An anonymous caller is sent as a SQL NULL sender, not as an id.
    const std::optional<QString> sender = ctx.caller().isSignedIn() ? std::optional<QString>(ctx.userId()) : std::nullopt;
    co_await callService(ctx, "select private.submit_coaching_inquiry($1, $2, $3, $4, $5, $6, $7)",
                         db::params(sender, text(body, QStringLiteral("request_type")), text(body, QStringLiteral("name")),
                                    text(body, QStringLiteral("email")), optionalText(body, QStringLiteral("phone")),
                                    optionalText(body, QStringLiteral("message")), childId));
    co_return FunctionResult::ok();
}

QCoro::Task<FunctionResult> submitSuggestion(FunctionContext ctx)
{
    // A missing message is sent as empty text; what the database accepts is decided in SQL.
    co_await callService(ctx, "select private.submit_suggestion($1, $2)",
                         db::params(ctx.userId(), text(ctx.object(), QStringLiteral("message"))));
    co_return FunctionResult::ok();
}

} // namespace lumivra::functions::account
