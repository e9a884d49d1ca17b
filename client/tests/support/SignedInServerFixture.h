#pragma once

// Client tests against a real local server over a fresh database; the test
// executable links lumivra_server_test_support.

#include "auth/Jwt.h"
#include "core/auth/AuthProviders.h"
#include "support/ClientFixture.h"
#include "support/TestServer.h"

#include "CoroSync.h"

#include <memory>

namespace lumivra::testing {

class SignedInServerFixture : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        m_server = std::make_unique<TestServer>();
        connectTo(m_server->url(QString()),
                  QString::fromLatin1(auth::Jwt::anonKey(m_server->app().config().jwtSecret)));
    }
    void TearDown() override
    {
        ClientFixture::TearDown();
        m_server.reset();
    }

    // Signs up (and so signs in) a new account of `role`; returns once its profile has loaded.
    Profile signUp(const QString &name, const QString &email, PortalRole role,
                   const QString &password = QStringLiteral("first-pass-1"))
    {
        runSync(authRepositoryProvider().signUp(std::nullopt, name, email, QStringLiteral("en"), password, role));
        waitUntil([] {
            const auto &state = currentProfileProvider().value();
            return state.hasData() && state.data().has_value();
        }, 10000);
        const auto &state = currentProfileProvider().value();
        return state.hasData() && state.data() ? *state.data() : Profile();
    }

    // One value of the database, as text.
    QString scalar(const QString &sql) { return m_server->database().scalar(sql.toUtf8()); }
    void exec(const QString &sql) { m_server->database().exec(sql.toUtf8()); }

    std::unique_ptr<TestServer> m_server;
};

} // namespace lumivra::testing
