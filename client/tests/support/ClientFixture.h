#pragma once

#include "core/supabase/Supabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumivra::testing {

// A clean client per test: app data (session, preferences) in a temporary
// folder, no state holders yet, and a backend client for `backendUrl`.
class ClientFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // (Re)creates the backend client for `url` with the session file in the temp folder.
    SupabaseClient &connectTo(const QString &url, const QString &anonKey = QStringLiteral("anon-key"));
    // Forgets every state holder (as a restart would), keeping the files.
    static void resetState();
    [[nodiscard]] QString dataDir() const { return m_dataDir.path(); }
    [[nodiscard]] QString sessionFile() const;

private:
    QTemporaryDir m_dataDir;
};

// Runs the event loop until `condition` holds or `timeoutMs` passes.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

} // namespace lumivra::testing
