#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

namespace lumivra::storage {

// Advisory lock over the object files: writers hold it shared from before a
// file is written until its row commits; reconciliation holds it exclusively,
// so it never mistakes an upload in flight for an orphan.
inline constexpr qint64 kFilesLockKey = 7312020;

// The bytes of stored objects on disk: <root>/objects/<version> for published
// objects and <root>/tmp/ for uploads in progress. A new upload is written to
// a temporary file, flushed, then renamed into place, so a published file is
// always complete. Files that no database row names are orphans (an upload
// that crashed before its commit, a replaced or removed object) and are
// removed by removeOrphans().
class ObjectFiles final {
public:
    explicit ObjectFiles(QString root);

    // Creates the folders; false when that fails.
    bool prepare(QString *error) const;

    [[nodiscard]] QString pathOf(const QString &version) const;
    // Writes the bytes to a new temporary file; returns its path, empty on failure
    // (`noSpace` tells whether the disk or quota was full).
    [[nodiscard]] QString writeTemporary(const QByteArray &bytes, bool *noSpace = nullptr) const;
    // Renames a temporary file to the object file of `version`.
    [[nodiscard]] bool publish(const QString &temporaryPath, const QString &version) const;
    void remove(const QString &version) const;
    static void discard(const QString &path);

    // Deletes every temporary file and every object file whose version is not
    // in `referenced`. Returns how many files were removed.
    int removeOrphans(const QSet<QString> &referenced) const;

    // Test hook: when LUMIVRA_TEST_CRASH_POINT names `point`, the process ends
    // here at once, like a power cut (used to prove crash safety).
    static void crashPoint(const char *point);

private:
    QString m_root;
};

} // namespace lumivra::storage
