#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra {

// What linking by code did: the child was asked (and accepts in the app), or
// was already linked.
struct ChildLinkOutcome {
    bool pending = true;
    QString displayName;
};

// Adds a child to a parent through "parent-add-child" (stateless). Both
// operations fail with the server's "error" text, or "Something went wrong.
// Please try again." when it gave none.
class AddChildRepository final {
public:
    // Creates a student account with that e-mail, password and name, linked to the parent.
    QCoro::Task<void> createNew(QString email, QString name, QString password, QString parentId) const;
    // Asks the existing student whose unique code is `code` to link; the
    // student accepts or declines on their home screen.
    QCoro::Task<ChildLinkOutcome> linkExisting(QString code, QString parentId) const;
};

const AddChildRepository &addChildRepositoryProvider();

} // namespace lumivra
