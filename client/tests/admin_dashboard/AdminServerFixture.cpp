/*
 * Implements the admin dashboard fixture. It starts a TestServer and connects the client with an
 * anon key made from the server's secret. Helpers seed users, profiles, agents and parent-child
 * links straight into the database with hand-built SQL. signInAs makes a real account through the
 * repository, rewrites its role and flags in SQL, and reloads the current profile so the client
 * sees them. root builds the VeyApp lazily, so tests that only seed and query never create the UI.
 */
#include "AdminServerFixture.h"

#include "auth/Jwt.h"
#include "core/auth/AuthProviders.h"
#include "core/router/RouterProvider.h"

#include "CoroSync.h"

namespace lumivra::testing {

namespace {

QByteArray quoted(const QString &text)
{
    // Wraps the text in single quotes and doubles each quote inside it, so O'Neil becomes
    // 'O''Neil'.
    return "'" + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")).toUtf8() + "'";
}

// An empty id gives SQL null; any other id gives a quoted value cast to uuid.
QByteArray uuidOrNull(const QString &id) { return id.isEmpty() ? QByteArray("null") : quoted(id) + "::uuid"; }

} // namespace

void AdminServerFixture::SetUp()
{
    ClientFixture::SetUp();
    m_server = std::make_unique<TestServer>();
    connectTo(m_server->url(QString()), QString::fromLatin1(auth::Jwt::anonKey(m_server->app().config().jwtSecret)));
}

void AdminServerFixture::TearDown()
{
    // The root goes first, then the base teardown, and the server last.
    m_root.reset();
    ClientFixture::TearDown();
    m_server.reset();
}

QString AdminServerFixture::seedProfile(const QString &name, PortalRole role, const QString &tier,
                                        const QString &agentId)
{
    const QString email = name.toLower().remove(QLatin1Char(' ')) + QStringLiteral("@example.com");
    // A pinned tier, so that the service's tier refresh leaves it as seeded.
    return m_server->database().scalar(
        "with account as (insert into auth.users (email, encrypted_password) values (" + quoted(email)
        + ", 'not-a-hash') returning id) "
          "insert into public.profiles (id, role, display_name, email, tier, tier_is_permanent, agent_id) "
          "select id, "
        + quoted(storedName(role)) + ", " + quoted(name) + ", " + quoted(email) + ", " + quoted(tier) + ", true, "
        + uuidOrNull(agentId) + " from account returning id");
}

void AdminServerFixture::seedAgent(const QString &profileId, const QString &leadAgentId)
{
    // Every seeded agent gets the same bank number, with tax_submitted true.
    m_server->database().exec("insert into public.agents (id, lead_agent_id, bank_account_number, tax_submitted) values ("
                              + quoted(profileId) + ", " + uuidOrNull(leadAgentId) + ", '12345', true)");
}

void AdminServerFixture::seedLink(const QString &parentId, const QString &childId)
{
    m_server->database().exec("insert into public.parent_child_links (parent_id, child_id) values (" + quoted(parentId)
                              + ", " + quoted(childId) + ")");
}

QString AdminServerFixture::signInAs(const QString &email, PortalRole role, bool canSwitchRoles)
{
    // Signs up as Teacher, and the role is then overwritten in SQL. The display name is always
    // "Ada Admin".
    runSync(authRepositoryProvider().signUp(std::nullopt, QStringLiteral("Ada Admin"), email, QStringLiteral("en"),
                                            QStringLiteral("admin-pass-1"), PortalRole::Teacher));
    const QString id = m_server->database().scalar("select id from auth.users where email = " + quoted(email));
    // canSwitchRoles sets both is_test_account and can_switch_roles.
    m_server->database().exec("update public.profiles set role = " + quoted(storedName(role))
                              + ", is_test_account = " + (canSwitchRoles ? "true" : "false")
                              + ", can_switch_roles = " + (canSwitchRoles ? "true" : "false") + " where id = "
                              + quoted(id));
    // Invalidating and then awaiting makes the profile reload finish before the id is returned.
    currentProfileProvider().invalidate();
    runSync(currentProfileProvider().future());
    return id;
}

VeyApp &AdminServerFixture::root()
{
    // The first call builds and shows the root; later calls return the same one.
    if (!m_root) {
        m_root = std::make_unique<VeyApp>();
        m_root->resize(1000, 800);
        m_root->show();
    }
    return *m_root;
}

bool AdminServerFixture::waitForLocation(const QString &location)
{
    return waitUntil(
        [&] { return routerProvider().currentLocation() == location && !routerProvider().isNavigating(); }, 10000);
}

} // namespace lumivra::testing
