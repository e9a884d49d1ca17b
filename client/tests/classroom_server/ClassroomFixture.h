#pragma once

// Teachers, parents and students signed up against a real server, with
// switching between them.
#include "support/SignedInServerFixture.h"

#include "core/supabase/Supabase.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

namespace lumivra::testing {

class ClassroomFixture : public SignedInServerFixture {
protected:
    // Holders reload when the user changes, also when nobody reads them: their
    // requests finish before the server is torn down (a transaction resumed
    // after the server's pool was freed corrupts the heap).
    void TearDown() override
    {
        const auto running = [] {
            for (QNetworkReply *reply : supabase().network()->findChildren<QNetworkReply *>()) {
                if (reply->isRunning()) {
                    return true;
                }
            }
            return false;
        };
        waitUntil([&] { return !running(); }, 10000);
        QTest::qWait(100);
        SignedInServerFixture::TearDown();
    }

    // Signs up `name` as `role` (who stays signed in); returns the id.
    QString account(const QString &name, PortalRole role)
    {
        if (currentUserIdProvider().value()) {
            runSync(authRepositoryProvider().signOut());
        }
        const QString email = name.toLower() + QStringLiteral("@example.test");
        m_emails.insert(name, email);
        return signUp(name, email, role).id;
    }
    void signInAs(const QString &name)
    {
        runSync(authRepositoryProvider().signOut());
        runSync(authRepositoryProvider().signInWithPassword(m_emails.value(name), QStringLiteral("first-pass-1")));
        ASSERT_TRUE(waitUntil([] {
            const auto &state = currentProfileProvider().value();
            return state.hasData() && state.data().has_value();
        }, 10000));
    }
    // Links as the service would after the member accepted.
    void linkChild(const QString &parentId, const QString &childId)
    {
        exec(QStringLiteral("insert into parent_child_links (parent_id, child_id) values ('%1', '%2')").arg(parentId, childId));
    }
    void enrol(const QString &classId, const QString &studentId)
    {
        exec(QStringLiteral("insert into teacher_class_students (class_id, student_id) values ('%1', '%2')")
                 .arg(classId, studentId));
    }
    QString codeOf(const QString &id) { return scalar(QStringLiteral("select unique_code from profiles where id = '%1'").arg(id)); }
    int xpOf(const QString &id) { return scalar(QStringLiteral("select xp_total from profiles where id = '%1'").arg(id)).toInt(); }
    int count(const QString &fromWhere) { return scalar(QStringLiteral("select count(*) from ") + fromWhere).toInt(); }

    QHash<QString, QString> m_emails;
};

} // namespace lumivra::testing
