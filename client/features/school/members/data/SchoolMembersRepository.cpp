/*
 * Talks to the backend for school rosters. Reads use a joined table query and an RPC. Linking and
 * creating both call the school-add-member function. Removal deletes one school_members row. The
 * repository keeps no state between calls, and the screen catches each call's failures as
 * exceptions.
 */
#include "features/school/members/data/SchoolMembersRepository.h"

#include "core/supabase/StrictFunctionCall.h"
#include "core/supabase/Supabase.h"

#include <QJsonArray>
#include <QJsonObject>

namespace lumivra {

namespace {

// One function name serves both linkMember and createMember; the body's mode field tells the two
// apart.
const QString kAddMember = QStringLiteral("school-add-member");

} // namespace

QCoro::Task<QList<SchoolMember>> SchoolMembersRepository::fetchMembers(QString schoolId, PortalRole role) const
{
    // Embeds the member's profile through member_id under the alias member, filtered by school and
    // by the role's stored name.
    const QJsonArray rows = co_await supabase()
                                .from(QStringLiteral("school_members"))
                                .select(QStringLiteral("member:member_id(id, display_name, unique_code)"))
                                .eq(QStringLiteral("school_id"), schoolId)
                                .eq(QStringLiteral("member_role"), storedName(role))
                                .execute();
    QList<SchoolMember> members;
    for (const QJsonValue &row : rows) {
        const QJsonValue member = row.toObject().value(QLatin1String("member"));
        // Rows whose embedded member is not an object, such as a null join, are skipped, so no
        // empty member is added.
        if (member.isObject()) {
            members.append(SchoolMember::fromJson(member.toObject()));
        }
    }
    co_return members;
}

QCoro::Task<QList<PendingMember>> SchoolMembersRepository::fetchPending(PortalRole role) const
{
    // The RPC returns requests of every kind and role, and they are filtered here. Fetching
    // teachers, for example, drops a student's request and any request whose kind is not school.
    const QJsonValue rows = co_await supabase().rpc(QStringLiteral("my_sent_link_requests"));
    const QString roleName = storedName(role);
    QList<PendingMember> pending;
    for (const QJsonValue &value : rows.toArray()) {
        const QJsonObject row = value.toObject();
        if (row.value(QLatin1String("kind")).toString() == QLatin1String("school")
            && row.value(QLatin1String("member_role")).toString() == roleName) {
            pending.append(PendingMember::fromJson(row));
        }
    }
    co_return pending;
}

QCoro::Task<MemberLinkOutcome> SchoolMembersRepository::linkMember(QString code, PortalRole role,
                                                                   QString schoolId) const
{
    QJsonObject body;
    body.insert(QStringLiteral("school_id"), schoolId);
    body.insert(QStringLiteral("mode"), QStringLiteral("link"));
    body.insert(QStringLiteral("role"), storedName(role));
    // The code is trimmed here as well, so every caller sends the same form of the code.
    body.insert(QStringLiteral("code"), code.trimmed());
    const QJsonObject answer = (co_await invokeExpecting200(kAddMember, body)).toObject();
    MemberLinkOutcome outcome;
    // Any status other than linked, including a missing one, counts as pending. An answer with
    // status linked gives pending false and the returned display_name.
    outcome.pending = answer.value(QLatin1String("status")).toString() != QLatin1String("linked");
    outcome.displayName = answer.value(QLatin1String("display_name")).toString();
    co_return outcome;
}

QCoro::Task<void> SchoolMembersRepository::createMember(QString email, QString name, QString password,
                                                        PortalRole role, QString schoolId) const
{
    QJsonObject body;
    body.insert(QStringLiteral("school_id"), schoolId);
    body.insert(QStringLiteral("role"), storedName(role));
    body.insert(QStringLiteral("mode"), QStringLiteral("create"));
    body.insert(QStringLiteral("name"), name);
    body.insert(QStringLiteral("email"), email);
    body.insert(QStringLiteral("password"), password);
    // Only success matters here; the answer body is discarded.
    co_await invokeExpecting200(kAddMember, body);
}

QCoro::Task<void> SchoolMembersRepository::removeMember(QString memberId, QString schoolId) const
{
    // Both filters together delete only this member's row for this school.
    co_await supabase()
        .from(QStringLiteral("school_members"))
        .remove()
        .eq(QStringLiteral("school_id"), schoolId)
        .eq(QStringLiteral("member_id"), memberId)
        .execute();
}

const SchoolMembersRepository &schoolMembersRepositoryProvider()
{
    // A function-local static built on first use; one instance is shared because the repository
    // holds no state.
    static const SchoolMembersRepository repository;
    return repository;
}

} // namespace lumivra
