#pragma once

#include "core/auth/Profile.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace lumivra {

namespace widgets {
class TestAccountRoleSwitcherButton;
}

// The dashboard's top bar: the admin's name, then, left to right, the role
// switch (accounts that may switch roles only), the theme picker, change
// password and "Log out".
class AdminTitleBar final : public QWidget {
    Q_OBJECT
public:
    explicit AdminTitleBar(const Profile &profile, QWidget *parent = nullptr);

    [[nodiscard]] QString title() const { return m_fullTitle; }
    // The action buttons in the order shown.
    [[nodiscard]] QList<QWidget *> actions() const { return m_actions; }
    // Null when the profile may not switch roles.
    [[nodiscard]] widgets::TestAccountRoleSwitcherButton *roleSwitcher() const { return m_roleSwitcher; }
    [[nodiscard]] QToolButton *themeButton() const { return m_theme; }
    [[nodiscard]] QToolButton *changePasswordButton() const { return m_password; }
    [[nodiscard]] QPushButton *logOutButton() const { return m_logOut; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *iconButton(const QString &objectName, const QString &icon, const QString &tooltip);

    QString m_fullTitle;
    QLabel *m_title;
    QList<QWidget *> m_actions;
    widgets::TestAccountRoleSwitcherButton *m_roleSwitcher = nullptr;
    QToolButton *m_theme;
    QToolButton *m_password;
    QPushButton *m_logOut;
};

} // namespace lumivra
