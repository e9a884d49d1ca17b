#pragma once

#include <QWidget>

namespace lumivra {

class RefreshableList;

// The agent's commission rows grouped by month, each month with its total and
// each row marked paid or pending. Pulling the list down reloads it.
class CommissionLedgerScreen final : public QWidget {
    Q_OBJECT
public:
    explicit CommissionLedgerScreen(QWidget *parent = nullptr);

    [[nodiscard]] RefreshableList *list() const { return m_list; }
    // Reloads the ledger from the backend.
    void refresh();

private:
    void render();

    RefreshableList *m_list;
};

} // namespace lumivra
