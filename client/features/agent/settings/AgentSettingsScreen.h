#pragma once

#include <QWidget>

class QVBoxLayout;

namespace lumivra {

namespace widgets {
class SettingsRow;
}

// The agent's settings: account and compliance rows (language, theme, account,
// referral agreement, plan, password), support rows, then delete account and log out.
class AgentSettingsScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AgentSettingsScreen(QWidget *parent = nullptr);

    // The referral agreement row as currently shown.
    [[nodiscard]] widgets::SettingsRow *contractRow() const { return m_contractRow; }
    // Whether that row shows a signed agreement.
    [[nodiscard]] bool showsSignedContract() const { return m_showsSigned; }

private:
    void showContractRow();

    QWidget *m_contractSlot;
    widgets::SettingsRow *m_contractRow = nullptr;
    bool m_showsSigned = false;
};

} // namespace lumivra
