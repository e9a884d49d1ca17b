#pragma once

#include "app/VeyApp.h"
#include "core/auth/PortalRole.h"
#include "support/ClientFixture.h"
#include "support/TestServer.h"

#include <QString>

#include <memory>

namespace lumivra::testing {

// The client against a real local server over a fresh database, with helpers
// that put accounts straight into the database and sign in through the client.
class AdminServerFixture : public ClientFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A "profiles" row (with its account) made directly in the database; returns its id.
    QString seedProfile(const QString &name, PortalRole role, const QString &tier = QStringLiteral("free"),
                        const QString &agentId = {});
    // Gives `profileId` an "agents" row (optionally under a lead agent).
    void seedAgent(const QString &profileId, const QString &leadAgentId = {});
    void seedLink(const QString &parentId, const QString &childId);
    // Signs up `email` through the client, gives the account `role` and flags, and waits for its profile.
    QString signInAs(const QString &email, PortalRole role, bool canSwitchRoles = false);
    // The root window on the real router (made on first use).
    VeyApp &root();
    // Runs the event loop until the router rests at `location`.
    bool waitForLocation(const QString &location);

    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<VeyApp> m_root;
};

} // namespace lumivra::testing
