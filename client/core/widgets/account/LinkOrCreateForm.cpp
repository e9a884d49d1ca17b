/*
 * Builds the link form and, when asked, a second create-account form in tabs. Each form's button
 * and Enter key only emit linkRequested or createRequested; the owner reads the fields and runs
 * the call. setBusy and showError reach whichever buttons and error lines exist, so a LinkOnly
 * form, whose create members stay null, works through the same calls.
 */
#include "core/widgets/account/LinkOrCreateForm.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/FormField.h"
#include "core/widgets/forms/UpperCaseTextFormatter.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lumivra {

namespace {

QLabel *intro(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(themeStyle(QStringLiteral("color: {secondary};")));
    return label;
}

// Wraps a form in a frameless, vertically scrolling area with no parent of its own; addTab
// reparents it into the tab widget.
QWidget *scrolling(QWidget *form)
{
    auto *scroll = new QScrollArea();
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(form);
    // Both the viewport and the form stay unfilled, so the tab style's transparent rule leaves the
    // backdrop showing.
    scroll->viewport()->setAutoFillBackground(false);
    form->setAutoFillBackground(false);
    return scroll;
}

} // namespace

LinkOrCreateForm::LinkOrCreateForm(const LinkOrCreateTexts &texts, Forms forms, int height, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LinkOrCreateForm"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // With the link form only there are no tabs: m_tabs stays null, the form is not scrolled and
    // `height` is ignored.
    if (forms == Forms::LinkOnly) {
        layout->addWidget(linkForm(texts));
        return;
    }
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("linkOrCreateTabs"));
    // The fixed height makes a taller form scroll inside its tab instead of growing the widget.
    m_tabs->setFixedHeight(height);
    m_tabs->setDocumentMode(true);
    m_tabs->tabBar()->setExpanding(true);
    m_tabs->setStyleSheet(themeStyle(QStringLiteral(
        "QTabWidget::pane { border: none; background: transparent; }"
        "QTabBar::tab { background: transparent; border: none; border-bottom: 2px solid {border};"
        " padding: 10px 16px; color: {secondary}; font-weight: 600; }"
        "QTabBar::tab:selected { color: {brand}; border-bottom: 3px solid {brand}; }"
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }")));
    // Link first, then create: errorLine relies on the create form being tab index 1.
    m_tabs->addTab(scrolling(linkForm(texts)), texts.linkTab);
    m_tabs->addTab(scrolling(createForm(texts)), texts.createTab);
    layout->addWidget(m_tabs);
}

QWidget *LinkOrCreateForm::linkForm(const LinkOrCreateTexts &texts)
{
    auto *form = new QWidget(this);
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(theme_space::tight, theme_space::inset, theme_space::tight, theme_space::gap);
    layout->setSpacing(theme_space::list);
    layout->addWidget(intro(texts.linkIntro, form));
    m_code = new FormField(texts.codeLabel, form);
    m_code->setObjectName(QStringLiteral("codeField"));
    // The formatter capitalises the code as it is typed; it is parented to the edit, which owns
    // it.
    m_code->edit()->setValidator(new widgets::UpperCaseTextFormatter(m_code->edit()));
    // Enter in the code field asks for the link, just as the button does.
    connect(m_code->edit(), &QLineEdit::returnPressed, this, &LinkOrCreateForm::linkRequested);
    layout->addWidget(m_code);
    m_linkError = new widgets::ErrorLine(form);
    layout->addWidget(m_linkError);
    m_linkButton = new widgets::BusyButton(account_ui::buttonText(texts.linkButton), form);
    m_linkButton->setObjectName(QStringLiteral("linkButton"));
    account_ui::styleFilled(m_linkButton);
    connect(m_linkButton, &QPushButton::clicked, this, &LinkOrCreateForm::linkRequested);
    layout->addWidget(m_linkButton);
    layout->addStretch(1);
    return form;
}

QWidget *LinkOrCreateForm::createForm(const LinkOrCreateTexts &texts)
{
    auto *form = new QWidget(this);
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(theme_space::tight, theme_space::block, theme_space::tight, theme_space::tight);
    layout->setSpacing(theme_space::tight);
    layout->addWidget(intro(texts.createIntro, form));
    m_name = new FormField(texts.nameLabel, form);
    m_name->setObjectName(QStringLiteral("nameField"));
    layout->addWidget(m_name);
    m_email = new FormField(texts.emailLabel, form);
    m_email->setObjectName(QStringLiteral("emailField"));
    layout->addWidget(m_email);
    m_password = new FormField(texts.passwordLabel, form);
    m_password->setObjectName(QStringLiteral("passwordField"));
    m_password->setObscured(true);
    // Only Enter in the password, the last field, asks to create an account; Enter in the name or
    // email field does nothing.
    connect(m_password->edit(), &QLineEdit::returnPressed, this, &LinkOrCreateForm::createRequested);
    layout->addWidget(m_password);
    m_createError = new widgets::ErrorLine(form);
    layout->addWidget(m_createError);
    m_createButton = new widgets::BusyButton(account_ui::buttonText(texts.createButton), form);
    m_createButton->setObjectName(QStringLiteral("createButton"));
    account_ui::styleFilled(m_createButton);
    connect(m_createButton, &QPushButton::clicked, this, &LinkOrCreateForm::createRequested);
    layout->addWidget(m_createButton);
    layout->addStretch(1);
    return form;
}

// Returns the create form's line only when the tabs exist and the second tab is open; with no
// tabs, or on the link tab, it returns the link form's line.
widgets::ErrorLine *LinkOrCreateForm::errorLine() const
{
    return m_tabs != nullptr && m_tabs->currentIndex() == 1 ? m_createError : m_linkError;
}

// Records the flag for isBusy and passes it to every button present; the null check covers the
// missing create button of a LinkOnly form.
void LinkOrCreateForm::setBusy(bool busy)
{
    m_busy = busy;
    for (widgets::BusyButton *button : {m_linkButton, m_createButton}) {
        if (button != nullptr) {
            button->setBusy(busy);
        }
    }
}

void LinkOrCreateForm::showError(const QString &message)
{
    // Each present line gets the same message, or is cleared when the message is empty; a null
    // create line is skipped.
    for (widgets::ErrorLine *line : {m_linkError, m_createError}) {
        if (line == nullptr) {
            continue;
        }
        if (message.isEmpty()) {
            line->clearError();
        } else {
            line->showError(message);
        }
    }
}

} // namespace lumivra
