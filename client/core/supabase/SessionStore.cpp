/*
 * Reads, writes and deletes the saved session as one compact JSON file, and an empty path makes
 * each call do nothing. A file that cannot be opened or parsed makes load return nothing, and save
 * gives up quietly.
 */
#include "core/supabase/SessionStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace lumivra {

namespace {
constexpr auto OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

std::optional<AuthSession> SessionStore::load(qint64 nowSeconds) const
{
    if (m_filePath.isEmpty()) {
        return std::nullopt;
    }
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const auto document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        return std::nullopt;
    }
    return AuthSession::fromJson(document.object(), nowSeconds);
}

void SessionStore::save(const AuthSession &session) const
{
    if (m_filePath.isEmpty()) {
        return;
    }
    const QFileInfo info(m_filePath);
    // The parent folder is created so the first save on a fresh machine can open the file.
    QDir().mkpath(info.absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    // Restrict before any token is written: the temporary file takes these rights.
    file.setPermissions(OwnerOnly);
    file.write(QJsonDocument(session.toJson()).toJson(QJsonDocument::Compact));
    // QSaveFile replaces the target only on commit, so a failed write keeps the previous session.
    // The owner-only rights are applied again to the committed file.
    if (file.commit()) {
        QFile::setPermissions(m_filePath, OwnerOnly);
    }
}

void SessionStore::clear() const
{
    if (!m_filePath.isEmpty()) {
        QFile::remove(m_filePath);
    }
}

} // namespace lumivra
