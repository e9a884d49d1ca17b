/*
 * Sets each test up with app data in its temporary folder and with providers and preferences
 * cleared, and undoes this in TearDown; connectTo builds the backend client with its session file
 * in that folder, and waitUntil polls a condition while pumping the Qt event loop.
 */
#include "support/ClientFixture.h"

#include "core/state/ProviderRegistry.h"
#include "core/util/AppPaths.h"
#include "core/util/PreferenceStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace lumivra::testing {

void ClientFixture::SetUp()
{
    ASSERT_TRUE(m_dataDir.isValid());
    setAppDataDirForTesting(m_dataDir.path());
    resetPreferences();
    ProviderRegistry::reset();
}

void ClientFixture::TearDown()
{
    ProviderRegistry::reset();
    resetSupabase();
    resetPreferences();
    // Deletes the objects queued with deleteLater now, before the data folder setting is cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setAppDataDirForTesting(QString());
}

QString ClientFixture::sessionFile() const { return QDir(m_dataDir.path()).filePath(QStringLiteral("session.json")); }

SupabaseClient &ClientFixture::connectTo(const QString &url, const QString &anonKey)
{
    SupabaseOptions options;
    options.sessionFile = sessionFile();
    return initializeSupabase(QUrl(url), anonKey, options);
}

void ClientFixture::resetState()
{
    ProviderRegistry::reset();
    resetPreferences();
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    // The condition is tested before the deadline, so a condition that already holds returns true
    // at once; each pass runs events for up to 20 ms, then sleeps 1 ms.
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

} // namespace lumivra::testing
