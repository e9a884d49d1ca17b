/*
 * Adds payment helpers to the signed-in server fixture. Accounts are named people whose email is
 * derived from the name, parents and children are linked by direct SQL, and sandbox checkout pages
 * are paid by posting to them. tierOf and checkouts read the database back to confirm what a
 * payment changed.
 */
#pragma once

#include "support/SignedInServerFixture.h"

#include "core/auth/AuthProviders.h"

#include <QUrl>

namespace lumivra::testing {

// A real server with the sandbox payment provider: checkout pages are paid
// the way a buyer's browser would.
class PaymentsServerFixture : public SignedInServerFixture {
protected:
    static QString emailOf(const QString &name) { return name.toLower() + QStringLiteral("@pay.test"); }

    QString account(const QString &name, PortalRole role) { return signUp(name, emailOf(name), role).id; }

    void signInAs(const QString &name)
    {
        runSync(authRepositoryProvider().signOut());
        runSync(authRepositoryProvider().signInWithPassword(emailOf(name), QStringLiteral("first-pass-1")));
        // Waits up to 10 s until the current profile has loaded and holds a profile, so callers
        // continue signed in.
        ASSERT_TRUE(waitUntil([] {
            const auto &state = currentProfileProvider().value();
            return state.hasData() && state.data().has_value();
        }, 10000));
    }

    void link(const QString &parentId, const QString &childId)
    {
        exec(QStringLiteral("insert into parent_child_links (parent_id, child_id) values ('%1', '%2')")
                 .arg(parentId, childId));
    }

    // Presses "Pay" on a sandbox checkout page; true when the page took it.
    bool pay(const QUrl &checkout)
    {
        const HttpResult reply = m_server->request("POST", checkout.path() + QStringLiteral("/pay"),
                                                   "email=buyer%40pay.test",
                                                   {{"Content-Type", "application/x-www-form-urlencoded"}});
        // Success needs both a 200 status and the Payment received text.
        return reply.status == 200 && reply.body.contains("Payment received");
    }

    QString tierOf(const QString &id) { return scalar(QStringLiteral("select tier from profiles where id = '%1'").arg(id)); }
    int checkouts() { return scalar(QStringLiteral("select count(*) from payment_checkouts")).toInt(); }
};

} // namespace lumivra::testing
