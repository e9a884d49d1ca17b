#pragma once

#include "features/parent/children/ParentChild.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra {

// A parent's linked children (stateless).
class ParentChildrenRepository final {
public:
    // The children linked to `parentId`, in the order the backend returns them.
    QCoro::Task<QList<ParentChild>> fetchChildren(QString parentId) const;
    // The signed-in parent's requests that the student has not answered yet.
    QCoro::Task<QList<PendingChild>> fetchPendingChildren() const;
    // Deletes a linked child's account and all its data through
    // "delete-child-account"; fails with the server's "error" text, or
    // "Could not delete this account." when it gave none.
    QCoro::Task<void> deleteChildAccount(QString childId) const;
};

const ParentChildrenRepository &parentChildrenRepositoryProvider();

} // namespace lumivra
