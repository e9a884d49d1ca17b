#pragma once

#include "features/parent/children/DeleteChildDialog.h"

#include <QPointer>
#include <QWidget>

namespace lumivra {

class ChildrenListView;

// "/parent/delete-child": the parent's children, each with a delete button
// that asks for a typed confirmation before the account is deleted for good.
class DeleteChildAccountScreen final : public QWidget {
    Q_OBJECT
public:
    explicit DeleteChildAccountScreen(QWidget *parent = nullptr);

    [[nodiscard]] ChildrenListView *childrenList() const { return m_list; }
    // Opens the confirmation for `child` (the card's delete button).
    DeleteChildDialog *askToDelete(const ParentChild &child);
    [[nodiscard]] DeleteChildDialog *openDialog() const { return m_dialog; }

private:
    ChildrenListView *m_list;
    QPointer<DeleteChildDialog> m_dialog;
};

} // namespace lumivra
