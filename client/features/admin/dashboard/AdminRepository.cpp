/*
 * Fetches the administrator dashboards' data through Supabase remote procedures and turns each
 * JSON row into a typed row. Each public method awaits callList for one named procedure and
 * converts the resulting array, usually through rowsFrom and the row type's fromJson.
 * agentReferrals then makes a second query for the parents among the results and fills in their
 * children's names.
 */
#include "features/admin/dashboard/AdminRepository.h"

#include "core/supabase/Supabase.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

namespace lumivra {

namespace {

// Calls the procedure without arguments. A result that is not a JSON array becomes an empty array,
// so the callers then return no rows.
QCoro::Task<QJsonArray> callList(QString procedure)
{
    const QJsonValue result = co_await supabase().rpc(procedure);
    co_return result.toArray();
}

// Converts every entry in order. An entry that is not an object reaches Row::fromJson as an empty
// object.
template <typename Row>
QList<Row> rowsFrom(const QJsonArray &array)
{
    QList<Row> rows;
    rows.reserve(array.size());
    for (const QJsonValue &value : array) {
        rows.append(Row::fromJson(value.toObject()));
    }
    return rows;
}

} // namespace

QCoro::Task<AdminRoleCounts> AdminRepository::roleCounts() const
{
    const QJsonArray rows = co_await callList(QStringLiteral("admin_role_counts"));
    co_return AdminRoleCounts::fromJson(rows);
}

QCoro::Task<QList<AdminSchoolRow>> AdminRepository::schoolList() const
{
    const QJsonArray rows = co_await callList(QStringLiteral("admin_school_list"));
    co_return rowsFrom<AdminSchoolRow>(rows);
}

QCoro::Task<QList<AdminTeacherRow>> AdminRepository::teacherList() const
{
    const QJsonArray rows = co_await callList(QStringLiteral("admin_teacher_list"));
    co_return rowsFrom<AdminTeacherRow>(rows);
}

QCoro::Task<QList<AdminAgentRow>> AdminRepository::agentLedger() const
{
    const QJsonArray rows = co_await callList(QStringLiteral("admin_agent_ledger"));
    co_return rowsFrom<AdminAgentRow>(rows);
}

QCoro::Task<QList<AdminReferral>> AdminRepository::agentReferrals() const
{
    // E-mails are not readable through "profiles"; the procedure answers administrators only.
    const QJsonArray profiles = co_await callList(QStringLiteral("admin_agent_referrals"));
    QList<AdminReferral> referrals = rowsFrom<AdminReferral>(profiles);

    // parentIds holds each parent id once, for the query. parentRows maps an id to every index
    // where that id appears, so a parent listed twice gets the names on both rows.
    QJsonArray parentIds;
    QHash<QString, QList<qsizetype>> parentRows;
    for (qsizetype i = 0; i < referrals.size(); ++i) {
        if (referrals[i].role != PortalRole::Parent) {
            continue;
        }
        if (!parentRows.contains(referrals[i].id)) {
            parentIds.append(referrals[i].id);
        }
        parentRows[referrals[i].id].append(i);
    }
    // Without parents there is nothing to look up, so the second query is skipped.
    if (parentIds.isEmpty()) {
        co_return referrals;
    }

    // One query covers all parents: it selects the link rows whose parent_id is in the list, each
    // with the child's display_name.
    const QJsonArray links = co_await supabase()
                                 .from(QStringLiteral("parent_child_links"))
                                 .select(QStringLiteral("parent_id, child:child_id(display_name)"))
                                 .in(QStringLiteral("parent_id"), parentIds)
                                 .execute();
    for (const QJsonValue &value : links) {
        const QJsonObject link = value.toObject();
        // A missing child or name yields "", which is how a child without a name is shown in
        // childNames.
        const QString childName =
            link.value(QStringLiteral("child")).toObject().value(QStringLiteral("display_name")).toString();
        // A parent_id that is not among the referrals maps to an empty list, so that link is
        // ignored.
        for (const qsizetype index : parentRows.value(link.value(QStringLiteral("parent_id")).toString())) {
            referrals[index].childNames.append(childName);
        }
    }
    co_return referrals;
}

} // namespace lumivra
