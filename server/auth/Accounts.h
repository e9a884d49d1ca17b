#pragma once

// Accounts for other server code (e.g. a parent creating a child's account).
//
//   auto tx = co_await ctx.serviceTransaction();
//   const QString childId = co_await auth::createAccount(tx, email, password);
//   co_await tx.exec("insert into public.profiles ...", db::params(childId, ...));
//   co_await tx.commit();
//
// The transaction must run as service_role. A refusal throws auth::AuthError
// with a readable message and rolls that transaction back, so let it
// propagate (the function registry answers its status and {"error": message}).

#include "auth/AuthError.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <QJsonObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace lumivra::auth {

// Trimmed and lower-cased, as accounts are stored.
QString normalizeEmail(const QString &email);

// Creates an e-mail/password account that can sign in at once; returns its id.
// Refusals (AuthError): 422 "user_already_exists" "User already registered",
// 422 "weak_password" (fewer than 6 characters or more than 72 bytes),
// 400 "email_address_invalid" "Unable to validate email address: invalid format".
QCoro::Task<QString> createAccount(db::Transaction &tx, QString email, QString password,
                                   QJsonObject userMetadata = {});

// Deletes the account, its sessions and reset links; false when there was none.
// Rows of other tables referencing auth.users follow their own ON DELETE rules.
QCoro::Task<bool> deleteAccount(db::Transaction &tx, QString userId);

// The account as /auth/v1/user shows it; nullopt when there is none.
QCoro::Task<std::optional<QJsonObject>> accountJson(db::Transaction &tx, QString userId);

// Rethrows a refusal raised by the auth.* SQL functions as AuthError;
// anything else is rethrown unchanged.
[[noreturn]] void rethrowAsAuthError(const db::DbError &error);

} // namespace lumivra::auth
