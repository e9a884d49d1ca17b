/*
 * Shared helpers for the storage tests: they mint signed tokens for a given role and user, build
 * the matching request headers, list the files the server left on disk, and install a bucket whose
 * row policies tie each object to its owner. The shown fixtures call createOwnerBucket in SetUp.
 * Tests then use tokenFor with bearer to act as a chosen user, and storedFiles to check what
 * actually reached the disk.
 */
#pragma once

#include "auth/Jwt.h"
#include "support/RawHttp.h"
#include "support/TestServer.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

#include <gtest/gtest.h>

namespace lumivra::testing {

using Headers = QList<QPair<QByteArray, QByteArray>>;

inline QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The expiry is the current time plus expiresIn, so a token minted at t with the default expires
// at t + 3600. The sub claim is added only for a non-empty userId, so an "anon" token carries no
// user. The aud claim is set only for the "authenticated" role. Signing with any secret other than
// the server's gives a token the server refuses with 401, as the forged-token test shows.
inline QByteArray tokenFor(const QByteArray &secret, const QString &role, const QString &userId = {},
                           qint64 expiresIn = 3600)
{
    QJsonObject claims{{QStringLiteral("role"), role},
                       {QStringLiteral("exp"), QDateTime::currentSecsSinceEpoch() + expiresIn}};
    if (!userId.isEmpty()) {
        claims.insert(QStringLiteral("sub"), userId);
    }
    if (role == QLatin1String("authenticated")) {
        claims.insert(QStringLiteral("aud"), QStringLiteral("authenticated"));
    }
    return auth::Jwt::sign(claims, secret);
}

// Content-Type defaults to text/plain, which is the mimetype the round-trip test expects on a
// plain upload.
inline Headers bearer(const QByteArray &token, const QByteArray &contentType = "text/plain")
{
    return {{"Authorization", "Bearer " + token}, {"Content-Type", contentType}};
}

// Files under the server's storage folder ("objects" or "tmp").
inline QStringList storedFiles(const QString &dataDir, const QString &folder = QStringLiteral("objects"))
{
    // Only regular files are listed, with dot-files included through Hidden. A folder that does
    // not exist yields an empty list.
    return QDir(dataDir + QStringLiteral("/storage/") + folder).entryList(QDir::Files | QDir::Hidden);
}

// A private bucket "private-test" where each signed-in user manages only the
// objects they own.
inline void createOwnerBucket(TestDatabase &database)
{
    // Each policy compares owner with auth.uid(), so only a token whose user matches the row owner
    // passes. The update policy checks both the existing row (using) and the new row (with check).
    database.exec(R"sql(
        insert into storage.buckets (id, name) values ('private-test', 'private-test');
        create policy owner_read on storage.objects for select to authenticated
          using (bucket_id = 'private-test' and owner = auth.uid());
        create policy owner_write on storage.objects for insert to authenticated
          with check (bucket_id = 'private-test' and owner = auth.uid());
        create policy owner_replace on storage.objects for update to authenticated
          using (bucket_id = 'private-test' and owner = auth.uid())
          with check (bucket_id = 'private-test' and owner = auth.uid());
        create policy owner_remove on storage.objects for delete to authenticated
          using (bucket_id = 'private-test' and owner = auth.uid());
    )sql");
}

} // namespace lumivra::testing
