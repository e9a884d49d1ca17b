/*
 * Wraps three backend operations for a parent's children: a query over link rows with the child's
 * profile embedded, an RPC listing the signed-in user's sent link requests, and a server function
 * that deletes a child account. It holds no state and is reached through one function-local static
 * instance.
 */
#include "features/parent/children/ParentChildrenRepository.h"

#include "core/supabase/Supabase.h"
#include "features/parent/children/ParentFunctionCall.h"

#include <QJsonArray>
#include <QJsonObject>

namespace lumivra {

QCoro::Task<QList<ParentChild>> ParentChildrenRepository::fetchChildren(QString parentId) const
{
    const QJsonArray rows = co_await supabase()
                                .from(QStringLiteral("parent_child_links"))
                                .select(QStringLiteral(
                                    "profiles!parent_child_links_child_id_fkey(id, display_name, unique_code, tier)"))
                                .eq(QStringLiteral("parent_id"), parentId)
                                .execute();
    QList<ParentChild> children;
    for (const QJsonValue &row : rows) {
        const QJsonValue profile = row.toObject().value(QLatin1String("profiles"));
        // Rows whose embedded profile is null or missing are skipped, so such a link yields no
        // child.
        if (profile.isObject()) {
            children.append(ParentChild::fromJson(profile.toObject()));
        }
    }
    co_return children;
}

QCoro::Task<QList<PendingChild>> ParentChildrenRepository::fetchPendingChildren() const
{
    const QJsonValue rows = co_await supabase().rpc(QStringLiteral("my_sent_link_requests"));
    QList<PendingChild> pending;
    for (const QJsonValue &row : rows.toArray()) {
        // Only requests whose kind is "parent" are kept. Rows of any other kind from the same RPC
        // are dropped.
        if (row.toObject().value(QLatin1String("kind")).toString() == QLatin1String("parent")) {
            pending.append(PendingChild::fromJson(row.toObject()));
        }
    }
    co_return pending;
}

QCoro::Task<void> ParentChildrenRepository::deleteChildAccount(QString childId) const
{
    QJsonObject body;
    body.insert(QStringLiteral("child_id"), childId);
    // The returned body is ignored. Completing without an exception is what counts as success.
    co_await callParentFunction(QStringLiteral("delete-child-account"), body);
}

const ParentChildrenRepository &parentChildrenRepositoryProvider()
{
    static const ParentChildrenRepository repository;
    return repository;
}

} // namespace lumivra
