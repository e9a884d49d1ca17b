/*
 * Calls two backend procedures through the shared Supabase client: one lists the signed-in
 * student's waiting link requests, the other answers one. The repository keeps no state, so one
 * static instance serves every caller.
 */
#include "features/student/links/data/LinkRequestsRepository.h"

#include "core/supabase/Supabase.h"

#include <QJsonArray>

namespace lumivra {

QCoro::Task<QList<LinkRequest>> LinkRequestsRepository::fetchWaiting() const
{
    const QJsonValue rows = co_await supabase().rpc(QStringLiteral("my_link_requests"));
    QList<LinkRequest> requests;
    for (const QJsonValue &row : rows.toArray()) {
        // A row that fromJson rejects is dropped, and the rest of the list is still returned.
        if (const auto request = LinkRequest::fromJson(row.toObject())) {
            requests.append(*request);
        }
    }
    co_return requests;
}

QCoro::Task<void> LinkRequestsRepository::answer(QString requestId, bool accept) const
{
    QJsonObject params;
    params.insert(QStringLiteral("p_request_id"), requestId);
    params.insert(QStringLiteral("p_accept"), accept);
    co_await supabase().rpc(QStringLiteral("answer_link_request"), params);
}

const LinkRequestsRepository &linkRequestsRepositoryProvider()
{
    static const LinkRequestsRepository repository;
    return repository;
}

} // namespace lumivra
