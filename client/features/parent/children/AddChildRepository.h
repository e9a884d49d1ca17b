#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra {

// Adds a child to a parent through "parent-add-child" (stateless). Both
// operations fail with the server's "error" text, or "Something went wrong.
// Please try again." when it gave none.
class AddChildRepository final {
public:
    // Creates a student account with that e-mail, password and name, linked to the parent.
    QCoro::Task<void> createNew(QString email, QString name, QString password, QString parentId) const;
    // Links the existing student whose unique code is `code`.
    QCoro::Task<void> linkExisting(QString code, QString parentId) const;
};

const AddChildRepository &addChildRepositoryProvider();

} // namespace lumivra
