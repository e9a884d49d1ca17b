#pragma once

#include <QString>
#include <QWidget>

class QTabWidget;

namespace lumivra {

class FormField;
namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

struct LinkOrCreateTexts {
    QString linkTab;
    QString createTab;
    QString linkIntro;
    QString codeLabel;
    QString linkButton;
    QString createIntro;
    QString nameLabel;
    QString emailLabel;
    QString passwordLabel;
    QString createButton;
};

// Ask a person to join by their code or, in a second tab, create their account: the two forms
// of the parent's "add children" and the school's member screens. Both forms share one busy
// state and one failure; the owner runs the calls when asked.
class LinkOrCreateForm final : public QWidget {
    Q_OBJECT
public:
    enum class Forms { LinkOnly, LinkAndCreate };

    // `height` is the tab area's: a taller form (long translations, narrow windows) scrolls.
    LinkOrCreateForm(const LinkOrCreateTexts &texts, Forms forms, int height, QWidget *parent = nullptr);

    [[nodiscard]] QTabWidget *tabs() const { return m_tabs; } // null with the link form only
    [[nodiscard]] FormField *codeField() const { return m_code; }
    [[nodiscard]] FormField *nameField() const { return m_name; }
    [[nodiscard]] FormField *emailField() const { return m_email; }
    [[nodiscard]] FormField *passwordField() const { return m_password; }
    [[nodiscard]] widgets::BusyButton *linkButton() const { return m_linkButton; }
    [[nodiscard]] widgets::BusyButton *createButton() const { return m_createButton; }
    // The failure line under the open form.
    [[nodiscard]] widgets::ErrorLine *errorLine() const;
    [[nodiscard]] bool isBusy() const { return m_busy; }

    void setBusy(bool busy);
    // Shown under both forms, so it stays in sight when the other tab is opened; empty clears.
    void showError(const QString &message);

signals:
    void linkRequested();
    void createRequested();

private:
    QWidget *linkForm(const LinkOrCreateTexts &texts);
    QWidget *createForm(const LinkOrCreateTexts &texts);

    QTabWidget *m_tabs = nullptr;
    FormField *m_code = nullptr;
    FormField *m_name = nullptr;
    FormField *m_email = nullptr;
    FormField *m_password = nullptr;
    widgets::BusyButton *m_linkButton = nullptr;
    widgets::BusyButton *m_createButton = nullptr;
    widgets::ErrorLine *m_linkError = nullptr;
    widgets::ErrorLine *m_createError = nullptr;
    bool m_busy = false;
};

} // namespace lumivra
