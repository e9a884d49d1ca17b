#pragma once

#include "features/student/links/data/LinkRequest.h"

#include <QList>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The signed-in student's link requests (stateless).
class LinkRequestsRepository final {
public:
    // The requests waiting for an answer, oldest first.
    QCoro::Task<QList<LinkRequest>> fetchWaiting() const;
    // Accepts (links the accounts) or declines a request; fails with the
    // backend's error when the request is no longer waiting.
    QCoro::Task<void> answer(QString requestId, bool accept) const;
};

const LinkRequestsRepository &linkRequestsRepositoryProvider();

} // namespace lumivra
