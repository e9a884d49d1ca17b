/*
 * Deletes an account only after its billing has stopped. Each round asks the database which
 * subscriptions still charge, cancels with the provider each one not cancelled yet, then asks the
 * database to delete the account, passing the ids it cancelled. A serialization failure starts
 * another round. A provider failure, or running out of rounds, ends with a 503 and nothing
 * deleted.
 */
#include "payments/AccountDeletion.h"

#include "functions/account/FunctionInput.h"

#include <QLoggingCategory>
#include <QStringList>

#include <optional>

namespace lumivra::payments {

using functions::FunctionContext;
using functions::FunctionError;
using functions::FunctionResult;
using functions::account::callService;

namespace {

Q_LOGGING_CATEGORY(lcDeletion, "lumivra.payments.deletion")

// A plan that starts while the account is being deleted sends us round again.
constexpr int kRounds = 3;
constexpr int kRetryAfterSeconds = 120;

// Builds a PostgreSQL text array literal. Backslashes are doubled before quotes are escaped, so
// the backslashes added for quotes are not doubled again: a"b becomes {"a\"b"}, and an empty list
// becomes {}.
QString textArray(const QStringList &ids)
{
    QStringList quoted;
    for (const QString &id : ids) {
        QString escaped = id;
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        quoted.append(QLatin1Char('"') + escaped + QLatin1Char('"'));
    }
    return QLatin1Char('{') + quoted.join(QLatin1Char(',')) + QLatin1Char('}');
}

FunctionError notStopped()
{
    return FunctionError(503,
                         QStringLiteral("We couldn't stop your subscription with the payment service. Nothing was "
                                        "deleted; please try again in a few minutes."),
                         kRetryAfterSeconds);
}

// Deletes `user` (as `parent`, when a parent deletes its child) once what it
// is billed for has been cancelled with the payment service.
QCoro::Task<FunctionResult> deleteAfterBilling(FunctionContext ctx, std::shared_ptr<PaymentProvider> provider,
                                               QString user, std::optional<QString> parent)
{
    // Ids cancelled so far, kept across rounds so that a subscription the database lists again is
    // not cancelled twice.
    QStringList stopped;
    for (int round = 0; round < kRounds; ++round) {
        const db::PgResult running =
            co_await callService(ctx, "select private.account_billing_to_stop($1, $2)", db::params(user, parent));
        for (int row = 0; row < running.rows(); ++row) {
            const QString subscription = running.text(row, 0);
            if (stopped.contains(subscription)) {
                continue;
            }
            std::optional<QString> failure;
            try {
                co_await provider->cancelSubscription(subscription);
            } catch (const PaymentError &error) {
                failure = QString::fromStdString(error.what());
            }
            if (failure) {
                qCWarning(lcDeletion).noquote() << "subscription" << subscription << "not cancelled, account" << user
                                                << "kept:" << *failure;
                // This is thrown before the delete call, so a single failed cancellation leaves
                // the account in place.
                throw notStopped();
            }
            stopped.append(subscription);
        }
        std::optional<db::DbError> refused;
        try {
            co_await callService(ctx, "select private.delete_account_after_billing($1, $2, $3::text[])",
                                 db::params(user, parent, textArray(stopped)));
            co_return FunctionResult::ok();
        } catch (const db::DbError &error) {
            refused = error;
        }
        // Only 40001, a serialization failure, is retried with a fresh list; any other database
        // error goes to the caller unchanged.
        if (refused->sqlState != QLatin1String("40001")) {
            throw *refused;
        }
    }
    // Reached only after kRounds serialization failures in a row.
    qCWarning(lcDeletion).noquote() << "account" << user << "kept: plans kept starting while it was deleted";
    throw notStopped();
}

} // namespace

QCoro::Task<FunctionResult> deleteAccount(FunctionContext ctx, std::shared_ptr<PaymentProvider> provider)
{
    const QString user = ctx.userId();
    co_return co_await deleteAfterBilling(std::move(ctx), std::move(provider), user, std::nullopt);
}

QCoro::Task<FunctionResult> deleteChildAccount(FunctionContext ctx, std::shared_ptr<PaymentProvider> provider)
{
    // The account to delete comes from child_id, and the caller is passed as its parent.
    const QString child = functions::account::requiredId(ctx.object(), QStringLiteral("child_id"));
    std::optional<QString> parent = ctx.userId();
    co_return co_await deleteAfterBilling(std::move(ctx), std::move(provider), child, std::move(parent));
}

} // namespace lumivra::payments
