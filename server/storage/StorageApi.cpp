/*
 * Serves the object endpoints of the storage API: route checks the path and the caller, then
 * dispatches to upload, remove, sign, download or downloadSigned, and handle turns any database
 * error that escapes them into a storage error body. Rows in storage.objects form the catalogue,
 * and each row's version names a file held by m_files. An upload writes a temporary file, writes
 * the row, publishes the file under the new version and only then commits. Uploads and removals
 * hold a shared advisory lock on kFilesLockKey while reconcile holds it exclusively, so the orphan
 * scan never runs between a file's publication and its row's commit. Signed links are issued and
 * checked by m_links, and a valid link is read as the service instead of the caller.
 */
#include "storage/StorageApi.h"

#include "auth/CallerTransactions.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "http/FileResponse.h"
#include "storage/ObjectName.h"
#include "storage/StorageError.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace lumivra::storage {

namespace {

using http::HttpRequest;
using http::HttpResponse;

// Upper bound of expiresIn in sign: ten years of 365 days, 10 × 365 × 24 × 3600 = 315,360,000
// seconds.
constexpr qint64 kMaxSignedSeconds = 10LL * 365 * 24 * 3600;
// Reconciliation may wait that long for uploads in flight to commit.
constexpr int kReconcileTimeoutMs = 60000;

// Every path handled here starts with this, and route strips it, so
// /storage/v1/object/avatars/a.png leaves rest = "avatars/a.png".
const QString kPrefix = QStringLiteral("/storage/v1/object/");

qint64 nowSeconds() { return QDateTime::currentSecsSinceEpoch(); }

// Maps the SQLSTATE of a database error to a storage error. The exact 23505 check must come before
// the "23" prefix check, or a duplicate would answer 400 instead of 409. Other 23 codes pass the
// database's own message to the client, while the final 500 hides it.
HttpResponse fromDbError(const db::DbError &error)
{
    if (error.sqlState == QLatin1String("42501")) {
        return storageError(403, QStringLiteral("Unauthorized"),
                            QStringLiteral("new row violates row-level security policy"));
    }
    if (error.sqlState == QLatin1String("23505")) {
        return storageError(409, QStringLiteral("Duplicate"), QStringLiteral("The resource already exists"));
    }
    if (error.sqlState.startsWith(QLatin1String("23"))) {
        return storageError(400, QStringLiteral("InvalidRequest"), error.message);
    }
    // No connection, or the database shutting down or starting: worth a retry.
    if (error.sqlState.isEmpty() || error.sqlState.startsWith(QLatin1String("08"))
        || error.sqlState.startsWith(QLatin1String("57P"))) {
        return storageError(503, QStringLiteral("DatabaseUnavailable"),
                            QStringLiteral("The database cannot be reached now; try again shortly"));
    }
    return storageError(500, QStringLiteral("InternalError"), QStringLiteral("Internal server error"));
}

// The one 404 body used for a missing or invisible row, for a PUT with nothing to replace, and for
// a row whose file is gone.
HttpResponse notFound()
{
    return storageError(404, QStringLiteral("not_found"), QStringLiteral("Object not found"));
}

// Copies the settings with readOnly set, so the lookups in download and sign run as the caller but
// cannot write.
db::TransactionSettings readOnly(db::TransactionSettings settings)
{
    settings.readOnly = true;
    return settings;
}

// Header flag parsing: " TRUE " counts as true after trimming and case folding, while "1", "yes"
// or an absent header count as false.
bool isTrue(const QByteArray &value) { return value.trimmed().compare("true", Qt::CaseInsensitive) == 0; }

// Splits "<bucket>/<name>" into a valid bucket id and a normalised name.
std::optional<std::pair<QString, QString>> splitTarget(const QString &rest, QString *reason)
{
    // Only the first slash splits, so "avatars/a/b.png" gives bucket "avatars" and name "a/b.png".
    // With no slash the whole rest is the bucket, and an empty name goes to normaliseObjectName,
    // which decides whether that passes.
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    const QString bucket = slash < 0 ? rest : rest.left(slash);
    if (!isValidBucketId(bucket)) {
        *reason = QStringLiteral("Invalid bucket name");
        return std::nullopt;
    }
    // reason is handed on so the normaliser can fill it; route returns it as the message of a 400.
    const auto name = normaliseObjectName(slash < 0 ? QString() : rest.mid(slash + 1), reason);
    if (!name) {
        return std::nullopt;
    }
    return std::make_pair(bucket, *name);
}

} // namespace

// Files live under <dataDir>/storage, and links are signed with the same jwtSecret that
// resolveCaller checks tokens against.
StorageApi::StorageApi(const config::ServerConfig &config, db::PgPool &pool)
    : m_secret(config.jwtSecret), m_pool(pool), m_files(config.dataDir + QStringLiteral("/storage")),
      m_links(config.jwtSecret)
{
}

QCoro::Task<int> StorageApi::reconcile()
{
    QString error;
    // A failed prepare throws with its error text before any database work.
    if (!m_files.prepare(&error)) {
        throw std::runtime_error(error.toStdString());
    }
    // Runs as the service with a 60-second statement timeout, which bounds both the wait for the
    // exclusive lock below and the scan.
    db::TransactionSettings settings = db::TransactionSettings::service();
    settings.readOnly = true;
    settings.statementTimeoutMs = kReconcileTimeoutMs;
    auto tx = co_await db::Transaction::begin(m_pool, settings);
    // The exclusive lock waits until every upload and removal holding the shared lock has
    // committed or rolled back, and keeps new ones out until commit. Without it, a file published
    // by an upload whose row is not yet committed would look orphaned and be deleted.
    co_await tx.exec(QByteArrayLiteral("select pg_advisory_xact_lock($1)"), db::params(kFilesLockKey));
    // A statement of its own, so its snapshot sees every upload that committed while the lock was awaited.
    const db::PgResult rows = co_await tx.exec(QByteArrayLiteral("select version::text from storage.objects"));
    // Versions of every committed row; removeOrphans deletes the files whose version is not in
    // this set.
    QSet<QString> referenced;
    for (int row = 0; row < rows.rows(); ++row) {
        referenced.insert(rows.text(row, 0));
    }
    const int removed = m_files.removeOrphans(referenced);
    co_await tx.commit(); // and with it the lock
    co_return removed;
}

QCoro::Task<HttpResponse> StorageApi::handle(HttpRequest request)
{
    // Database trouble outside the calls' own handling (a connection that cannot
    // be opened) answers like theirs: 503 while the database is away.
    std::optional<HttpResponse> response;
    // Only db::DbError is caught here; other exceptions propagate to the caller of handle.
    try {
        response = co_await route(std::move(request));
    } catch (const db::DbError &error) {
        response = fromDbError(error);
    }
    co_return *response;
}

QCoro::Task<HttpResponse> StorageApi::route(HttpRequest request)
{
    // Any other path in the area answers 404 with the storage error body.
    if (!request.path.startsWith(kPrefix)) {
        co_return storageError(404, QStringLiteral("not_found"), QStringLiteral("Not found"));
    }
    QString rest = request.path.mid(kPrefix.size());
    const QByteArray &method = request.method;
    // GET sign/... is a signed download and is served before the caller is resolved, so a link
    // works without a token; POST sign/... creates a link and needs a caller.
    const bool signPath = rest.startsWith(QLatin1String("sign/"));
    if (method == "GET" && signPath) {
        QString reason;
        // 5 is the length of "sign/", so "sign/avatars/a.png" becomes "avatars/a.png".
        const auto target = splitTarget(rest.mid(5), &reason);
        if (!target) {
            co_return storageError(400, QStringLiteral("InvalidKey"), reason);
        }
        co_return co_await downloadSigned(std::move(request), target->first, target->second);
    }

    // From here every request needs a token that passes the check against m_secret at the current
    // time; otherwise it answers 401 with the resolver's reason.
    const auth::CallerResult resolved = auth::resolveCaller(request, m_secret, nowSeconds());
    if (!resolved.caller) {
        co_return storageError(401, QStringLiteral("Unauthorized"), resolved.error);
    }
    // Applies only when checkSessionsWith has set a gate. An ended session answers 401, a gate
    // that cannot decide answers 503, and any other verdict goes on.
    if (m_sessions != nullptr) {
        const auth::SessionGate::Verdict session = co_await m_sessions->check(*resolved.caller);
        if (session == auth::SessionGate::Verdict::Ended) {
            co_return storageError(401, QStringLiteral("Unauthorized"),
                                   QStringLiteral("Your session has ended. Please sign in again."));
        }
        if (session == auth::SessionGate::Verdict::Unavailable) {
            co_return storageError(503, QStringLiteral("DatabaseError"),
                                   QStringLiteral("The service is unavailable. Please try again."));
        }
    }
    const auth::Caller &caller = *resolved.caller;

    // DELETE on a bare bucket id, as in DELETE .../object/avatars, removes the names listed in the
    // body. A DELETE whose rest holds a slash falls through to the 405 below.
    if (method == "DELETE" && !rest.contains(QLatin1Char('/'))) {
        if (!isValidBucketId(rest)) {
            co_return storageError(400, QStringLiteral("InvalidBucketName"), QStringLiteral("Invalid bucket name"));
        }
        co_return co_await remove(std::move(request), caller, rest);
    }
    // 14 is the length of "authenticated/". A GET without that prefix also reaches download as the
    // caller, and any method other than GET, POST or PUT gets 405.
    if (method == "GET" && rest.startsWith(QLatin1String("authenticated/"))) {
        rest = rest.mid(14);
    } else if (method == "POST" && signPath) {
        rest = rest.mid(5);
    } else if (method != "GET" && method != "POST" && method != "PUT") {
        co_return storageError(405, QStringLiteral("MethodNotAllowed"), QStringLiteral("Method not allowed"));
    }
    QString reason;
    const auto target = splitTarget(rest, &reason);
    if (!target) {
        co_return storageError(400, QStringLiteral("InvalidKey"), reason);
    }
    // Once the target is valid, GET downloads, a sign/ path signs, and everything else uploads.
    if (method == "GET") {
        co_return co_await download(std::move(request), caller, target->first, target->second);
    }
    if (signPath) {
        co_return co_await sign(std::move(request), caller, target->first, target->second);
    }
    co_return co_await upload(std::move(request), caller, target->first, target->second);
}

QCoro::Task<HttpResponse> StorageApi::upload(HttpRequest request, auth::Caller caller, QString bucketId, QString name)
{
    // POST creates and PUT replaces; with x-upsert: true, either one inserts or overwrites.
    const bool replace = request.method == "PUT";
    const bool upsert = isTrue(request.header("x-upsert"));
    // A missing Content-Type, or one longer than 255 bytes, is stored as application/octet-stream.
    QByteArray mimeType = request.header("content-type").trimmed();
    if (mimeType.isEmpty() || mimeType.size() > 255) {
        mimeType = "application/octet-stream";
    }
    // Each upload gets a fresh version, so the new bytes never overwrite the file that an existing
    // row still names; the old file is removed only after commit.
    const QString version = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A caller without a user id stores a NULL owner rather than an empty string.
    const std::optional<QString> owner = caller.userId.isEmpty() ? std::nullopt : std::optional<QString>(caller.userId);

    // Declared before try so the rollback and file clean-up after the catch can reach them.
    // co_await is not allowed inside a catch handler, so errors are only recorded there and
    // handled below.
    db::Transaction tx;
    std::optional<HttpResponse> refusal;
    std::optional<db::DbError> failure;
    QString temporary;
    bool published = false;
    bool commitSent = false;
    QString objectId;
    QString oldVersion;
    try {
        tx = co_await db::Transaction::begin(m_pool, auth::asCaller(caller));
        // Shared with other uploads and removals but exclusive against reconcile, so the file
        // published below is not swept before this row commits.
        co_await tx.exec(QByteArrayLiteral("select pg_advisory_xact_lock_shared($1)"), db::params(kFilesLockKey));
        // for update locks an existing row so that two uploads of the same name run one after the
        // other. The version read here is the file to delete after a successful replace.
        const db::PgResult existing = co_await tx.exec(
            QByteArrayLiteral("select version::text from storage.objects where bucket_id = $1 and name = $2 for update"),
            db::params(bucketId, name));
        if (existing.rows() > 0) {
            oldVersion = existing.text(0, 0);
        }
        // PUT without upsert on a missing row answers 404, and POST without upsert on an existing
        // row answers 409. Every other case writes the body to a temporary file first.
        if (replace && !upsert && oldVersion.isEmpty()) {
            refusal = notFound();
        } else if (!replace && !upsert && !oldVersion.isEmpty()) {
            refusal = storageError(409, QStringLiteral("Duplicate"), QStringLiteral("The resource already exists"));
        } else {
            bool noSpace = false;
            temporary = m_files.writeTemporary(request.body, &noSpace);
            // An empty path means the write failed; noSpace picks 507 over 500.
            if (temporary.isEmpty()) {
                refusal = noSpace ? storageError(507, QStringLiteral("InsufficientStorage"),
                                                 QStringLiteral("The server has no room for this file now; try again later"))
                                  : storageError(500, QStringLiteral("InternalError"), QStringLiteral("Cannot store the object"));
            }
        }
        if (!refusal) {
            ObjectFiles::crashPoint("after-write");
            const auto values = db::params(bucketId, name, owner, version, qint64(request.body.size()), mimeType);
            QByteArray sql;
            // With an existing row, update it. With upsert and no row seen, insert with on
            // conflict, which also covers a row inserted by a concurrent upload after the select.
            // Otherwise use a plain insert, where a concurrent duplicate raises 23505 and becomes
            // 409 through fromDbError.
            if (!oldVersion.isEmpty()) {
                sql = "update storage.objects set owner = $3, version = $4, size = $5, mimetype = $6,"
                      " updated_at = now(), last_accessed_at = now()"
                      " where bucket_id = $1 and name = $2 returning id::text";
            } else if (upsert) {
                sql = "insert into storage.objects (bucket_id, name, owner, version, size, mimetype)"
                      " values ($1, $2, $3, $4, $5, $6)"
                      " on conflict (bucket_id, name) do update set owner = excluded.owner,"
                      " version = excluded.version, size = excluded.size, mimetype = excluded.mimetype,"
                      " updated_at = now(), last_accessed_at = now() returning id::text";
            } else {
                sql = "insert into storage.objects (bucket_id, name, owner, version, size, mimetype)"
                      " values ($1, $2, $3, $4, $5, $6) returning id::text";
            }
            const db::PgResult written = co_await tx.exec(sql, values);
            // A statement that returns no row answers 404 and rolls back.
            if (written.rows() == 0) {
                refusal = notFound();
            } else {
                objectId = written.text(0, 0);
                // The file moves to its version name before commit, so once the row is committed
                // its file already exists.
                published = m_files.publish(temporary, version);
                if (!published) {
                    refusal = storageError(500, QStringLiteral("InternalError"), QStringLiteral("Cannot store the object"));
                }
            }
        }
        if (!refusal) {
            ObjectFiles::crashPoint("after-rename");
            // Set just before commit so the clean-up below can tell a failure before commit from
            // one during it.
            commitSent = true;
            co_await tx.commit();
        }
    } catch (const db::DbError &caught) {
        failure = caught;
    }
    // Any refusal or database error rolls back and drops the temporary file. The published file is
    // removed only when commit was never sent, since the row cannot have committed then.
    if (failure || refusal) {
        co_await tx.rollback();
        ObjectFiles::discard(temporary);
        // After a failed commit the outcome is unknown; reconciliation keeps
        // the file if the row made it, and removes it otherwise.
        if (published && !commitSent) {
            m_files.remove(version);
        }
        // A refusal takes precedence; otherwise the recorded database error is mapped.
        co_return refusal ? *refusal : fromDbError(*failure);
    }
    // The replaced version's file is deleted only after commit. If the process stops before this
    // point, the file stays for reconcile, which finds no row naming it.
    if (!oldVersion.isEmpty() && oldVersion != version) {
        m_files.remove(oldVersion);
    }
    // Success body, for example {"Id": "<row id>", "Key": "avatars/a.png"}.
    co_return HttpResponse::json(200, QJsonObject{{QStringLiteral("Id"), objectId},
                                                  {QStringLiteral("Key"), bucketId + QLatin1Char('/') + name}});
}

QCoro::Task<HttpResponse> StorageApi::remove(HttpRequest request, auth::Caller caller, QString bucketId)
{
    // Takes {"prefixes": [names]} with at most 1000 entries. Any entry that is not a string the
    // normaliser accepts fails the whole request with 400 before any database work.
    const QJsonDocument body = QJsonDocument::fromJson(request.body);
    const QJsonValue prefixes = body.object().value(QStringLiteral("prefixes"));
    if (!prefixes.isArray() || prefixes.toArray().size() > 1000) {
        co_return storageError(400, QStringLiteral("InvalidRequest"),
                               QStringLiteral("The body must be {\"prefixes\": [names]}"));
    }
    QJsonArray names;
    for (const QJsonValue &value : prefixes.toArray()) {
        QString reason;
        const auto name = normaliseObjectName(value.toString(), &reason);
        // A non-string entry becomes an empty string through toString, so isString is checked as
        // well. When the normaliser left no reason, "Invalid name" is used.
        if (!value.isString() || !name) {
            co_return storageError(400, QStringLiteral("InvalidKey"), reason.isEmpty() ? QStringLiteral("Invalid name") : reason);
        }
        names.append(*name);
    }
    // The names travel as one JSON array parameter, expanded by jsonb_array_elements_text, so any
    // count up to 1000 uses the same statement; a name listed twice still deletes its row once.
    const QByteArray namesJson = QJsonDocument(names).toJson(QJsonDocument::Compact);

    std::optional<db::DbError> failure;
    db::PgResult deleted;
    try {
        auto tx = co_await db::Transaction::begin(m_pool, auth::asCaller(caller));
        // The same shared lock as upload, so reconcile cannot scan while these deletes are
        // uncommitted.
        co_await tx.exec(QByteArrayLiteral("select pg_advisory_xact_lock_shared($1)"), db::params(kFilesLockKey));
        // Names that do not exist or that the caller's policies hide are simply absent from the
        // result. execAndCommit commits before any file is touched.
        deleted = co_await tx.execAndCommit(
            QByteArrayLiteral(
                "delete from storage.objects where bucket_id = $1"
                " and name in (select jsonb_array_elements_text($2::jsonb))"
                " returning version::text, jsonb_build_object('id', id, 'name', name, 'bucket_id', bucket_id,"
                " 'owner', owner, 'created_at', created_at, 'updated_at', updated_at,"
                " 'last_accessed_at', last_accessed_at,"
                " 'metadata', jsonb_build_object('size', size, 'mimetype', mimetype))::text"),
            db::params(bucketId, namesJson));
    } catch (const db::DbError &caught) {
        failure = caught; // rolled back
    }
    if (failure) {
        co_return fromDbError(*failure);
    }
    QJsonArray removed;
    // Files are removed only for rows whose delete committed, and the response lists each removed
    // object's metadata as the query built it.
    for (int row = 0; row < deleted.rows(); ++row) {
        m_files.remove(deleted.text(row, 0));
        removed.append(QJsonDocument::fromJson(deleted.raw(row, 1)).object());
    }
    co_return HttpResponse::json(200, removed);
}

QCoro::Task<HttpResponse> StorageApi::sign(HttpRequest request, auth::Caller caller, QString bucketId, QString name)
{
    // expiresIn must be a whole JSON number from 1 to 315,360,000. For example, 60 passes, while
    // 60.5, "60", 0 or a missing value answer 400.
    const QJsonValue expiresIn = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("expiresIn"));
    const double seconds = expiresIn.toDouble(-1);
    if (!expiresIn.isDouble() || seconds < 1 || seconds > double(kMaxSignedSeconds) || seconds != qint64(seconds)) {
        co_return storageError(400, QStringLiteral("InvalidRequest"),
                               QStringLiteral("expiresIn must be a whole number of seconds"));
    }
    std::optional<db::DbError> failure;
    bool visible = false;
    try {
        // The object must be visible under the caller's own policies, so a link is issued only for
        // what the caller could read; otherwise the answer is 404.
        const db::PgResult found = co_await db::Transaction::run(
            m_pool, readOnly(auth::asCaller(caller)),
            QByteArrayLiteral("select 1 from storage.objects where bucket_id = $1 and name = $2"),
            db::params(bucketId, name));
        visible = found.rows() > 0;
    } catch (const db::DbError &caught) {
        failure = caught;
    }
    if (failure) {
        co_return fromDbError(*failure);
    }
    if (!visible) {
        co_return notFound();
    }
    // The token carries the expiry now + seconds and the issue time; for example, now = 1000 and
    // expiresIn = 60 give expiry 1060.
    const qint64 now = nowSeconds();
    const QByteArray token = m_links.sign(bucketId, name, now + qint64(seconds), now);
    const QByteArray url = SignedLink::path(bucketId, name, token);
    co_return HttpResponse::json(200, QJsonObject{{QStringLiteral("signedURL"), QString::fromUtf8(url)}});
}

QCoro::Task<HttpResponse> StorageApi::downloadSigned(HttpRequest request, QString bucketId, QString name)
{
    // The token comes from the fully decoded "token" query item; when it is absent, verify gets an
    // empty token.
    const QByteArray token = request.query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded).toUtf8();
    // An expired link and an invalid one both answer 400 but with different error codes; only
    // Valid goes on.
    switch (m_links.verify(token, bucketId, name, nowSeconds())) {
    case SignedLink::Check::Expired:
        co_return storageError(400, QStringLiteral("InvalidJWT"), QStringLiteral("The signed link has expired"));
    case SignedLink::Check::Invalid:
        co_return storageError(400, QStringLiteral("InvalidSignature"), QStringLiteral("The signed link is not valid"));
    case SignedLink::Check::Valid:
        break;
    }
    // The link is the authority here: the read runs as the service.
    std::optional<db::DbError> failure;
    db::PgResult found;
    try {
        // A valid link reads as the service, so no caller policy applies, and the update records
        // the access in last_accessed_at. An object removed since the link was issued yields no
        // row and a 404.
        found = co_await db::Transaction::run(
            m_pool, db::TransactionSettings::service(),
            QByteArrayLiteral("update storage.objects set last_accessed_at = now() where bucket_id = $1 and name = $2"
                              " returning version::text, mimetype"),
            db::params(bucketId, name));
    } catch (const db::DbError &caught) {
        failure = caught;
    }
    if (failure) {
        co_return fromDbError(*failure);
    }
    if (found.rows() == 0) {
        co_return notFound();
    }
    co_return serveFile(request, found.text(0, 0), found.raw(0, 1), name);
}

QCoro::Task<HttpResponse> StorageApi::download(HttpRequest request, auth::Caller caller, QString bucketId, QString name)
{
    std::optional<db::DbError> failure;
    db::PgResult found;
    try {
        // Read-only as the caller, so the caller's policies decide visibility, and
        // last_accessed_at is left untouched, unlike in downloadSigned.
        found = co_await db::Transaction::run(
            m_pool, readOnly(auth::asCaller(caller)),
            QByteArrayLiteral("select version::text, mimetype from storage.objects where bucket_id = $1 and name = $2"),
            db::params(bucketId, name));
    } catch (const db::DbError &caught) {
        failure = caught;
    }
    if (failure) {
        co_return fromDbError(*failure);
    }
    if (found.rows() == 0) {
        co_return notFound();
    }
    co_return serveFile(request, found.text(0, 0), found.raw(0, 1), name);
}

HttpResponse StorageApi::serveFile(const HttpRequest &request, const QString &version, const QByteArray &mimeType,
                                   const QString &name) const
{
    // Serves the file of the given version and passes the Range header on to fileResponse.
    HttpResponse response = http::fileResponse(m_files.pathOf(version), mimeType, request.header("range"));
    // When a row's file is missing, the answer is the storage 404 body rather than the plain file
    // response.
    if (response.status == 404) {
        return notFound();
    }
    // The download name is the last path segment, so "docs/q1/report.pdf" gives "report.pdf",
    // percent-encoded in the UTF-8 filename* form so that any character survives.
    const QString fileName = name.section(QLatin1Char('/'), -1);
    // Any download query item, with or without a value, makes the response an attachment;
    // otherwise it is inline.
    const bool attachment = request.query.hasQueryItem(QStringLiteral("download"));
    response.withHeader("Content-Disposition", QByteArray(attachment ? "attachment" : "inline")
                                                   + "; filename*=UTF-8''" + QUrl::toPercentEncoding(fileName));
    // Caches must not store these responses, since what is returned depends on the caller or the
    // link.
    response.withHeader("Cache-Control", "private, no-store");
    return response;
}

} // namespace lumivra::storage
