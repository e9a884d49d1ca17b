#include "features/parent/children/AddChildrenScreen.h"

#include "core/supabase/FailureText.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/supabase/BackendError.h"
#include "core/widgets/forms/UpperCaseTextFormatter.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/MessageBar.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/FormField.h"
#include "features/parent/children/AddChildRepository.h"
#include "features/parent/children/AddChildRules.h"
#include "features/parent/children/ChildrenListView.h"
#include "features/parent/children/ParentChildrenProvider.h"
#include "features/parent/children/content/AddChildrenContent.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lumivra {

namespace {

constexpr int kTabAreaHeight = 320;

const AddChildrenContent &addChildrenTexts()
{
    return localized(addChildrenContent(), localeProvider().languageCode());
}

QLabel *intro(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(themeStyle(QStringLiteral("color: {secondary};")));
    return label;
}

// The tab area keeps its fixed height; a tab taller than that (long
// translations, narrow windows) scrolls instead of being cut off.
QWidget *scrolling(QWidget *tab)
{
    auto *scroll = new QScrollArea();
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(tab);
    scroll->viewport()->setAutoFillBackground(false);
    tab->setAutoFillBackground(false);
    return scroll;
}

} // namespace

AddChildrenScreen::AddChildrenScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AddChildrenScreen"));
    const AddChildrenContent &content = addChildrenTexts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, content.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 560);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("addChildTabs"));
    m_tabs->setFixedHeight(kTabAreaHeight);
    m_tabs->setDocumentMode(true);
    m_tabs->tabBar()->setExpanding(true);
    m_tabs->setStyleSheet(themeStyle(QStringLiteral(
        "QTabWidget::pane { border: none; background: transparent; }"
        "QTabBar::tab { background: transparent; border: none; border-bottom: 2px solid {border};"
        " padding: 10px 16px; color: {secondary}; font-weight: 600; }"
        "QTabBar::tab:selected { color: {brand}; border-bottom: 3px solid {brand}; }"
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }")));
    m_tabs->addTab(scrolling(linkTab()), content.linkTab);
    m_tabs->addTab(scrolling(createTab()), content.createTab);
    column->addWidget(m_tabs);

    auto *divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(themeStyle(QStringLiteral("background: {border};")));
    column->addWidget(divider);
    auto *heading = new QLabel(content.yourChildren, this);
    heading->setObjectName(QStringLiteral("childrenHeading"));
    heading->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 16px;"));
    column->addWidget(heading);
    m_list = new ChildrenListView(
        {content.loadFailurePrefix, content.empty, content.codePrefix, QString(), content.waiting}, {}, this);
    column->addWidget(m_list);
    column->addStretch(1);
}

QWidget *AddChildrenScreen::linkTab()
{
    const AddChildrenContent &content = addChildrenTexts();
    auto *tab = new QWidget();
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(theme_space::tight, theme_space::inset, theme_space::tight, theme_space::gap);
    layout->setSpacing(theme_space::list);
    layout->addWidget(intro(content.linkIntro, tab));
    m_code = new FormField(content.codeField, tab);
    m_code->setObjectName(QStringLiteral("childCodeField"));
    m_code->edit()->setValidator(new widgets::UpperCaseTextFormatter(m_code->edit()));
    connect(m_code->edit(), &QLineEdit::returnPressed, this, [this] { linkChild(); });
    layout->addWidget(m_code);
    m_linkError = new widgets::ErrorLine(tab);
    layout->addWidget(m_linkError);
    m_linkButton = new widgets::BusyButton(content.linkButton, tab);
    m_linkButton->setObjectName(QStringLiteral("linkChildButton"));
    account_ui::styleFilled(m_linkButton);
    connect(m_linkButton, &QPushButton::clicked, this, [this] { linkChild(); });
    layout->addWidget(m_linkButton);
    layout->addStretch(1);
    return tab;
}

QWidget *AddChildrenScreen::createTab()
{
    const AddChildrenContent &content = addChildrenTexts();
    auto *tab = new QWidget();
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(theme_space::tight, theme_space::block, theme_space::tight, theme_space::tight);
    layout->setSpacing(theme_space::tight);
    layout->addWidget(intro(content.createIntro, tab));
    m_name = new FormField(content.nameField, tab);
    m_name->setObjectName(QStringLiteral("childNameField"));
    layout->addWidget(m_name);
    m_email = new FormField(content.emailField, tab);
    m_email->setObjectName(QStringLiteral("childEmailField"));
    layout->addWidget(m_email);
    m_password = new FormField(content.passwordField, tab);
    m_password->setObjectName(QStringLiteral("childPasswordField"));
    m_password->setObscured(true);
    connect(m_password->edit(), &QLineEdit::returnPressed, this, [this] { createChild(); });
    layout->addWidget(m_password);
    m_createError = new widgets::ErrorLine(tab);
    layout->addWidget(m_createError);
    m_createButton = new widgets::BusyButton(content.createButton, tab);
    m_createButton->setObjectName(QStringLiteral("createChildButton"));
    account_ui::styleFilled(m_createButton);
    connect(m_createButton, &QPushButton::clicked, this, [this] { createChild(); });
    layout->addWidget(m_createButton);
    layout->addStretch(1);
    return tab;
}

widgets::ErrorLine *AddChildrenScreen::errorLine() const
{
    return m_tabs->currentIndex() == 0 ? m_linkError : m_createError;
}

void AddChildrenScreen::setBusy(bool busy)
{
    m_busy = busy;
    m_linkButton->setBusy(busy);
    m_createButton->setBusy(busy);
}

void AddChildrenScreen::showError(const QString &message)
{
    // One error for both tabs: whichever is open shows it.
    m_linkError->showError(message);
    m_createError->showError(message);
}

QCoro::Task<void> AddChildrenScreen::linkChild()
{
    const std::optional<QString> userId = currentUserIdProvider().value();
    const QString code = m_code->text().trimmed();
    if (m_busy || !userId || code.isEmpty()) {
        co_return;
    }
    const AddChildrenContent content = addChildrenTexts();
    setBusy(true);
    showError(QString());
    QPointer<AddChildrenScreen> self(this);
    std::optional<QString> failure;
    ChildLinkOutcome outcome;
    try {
        outcome = co_await addChildRepositoryProvider().linkExisting(code, *userId);
    } catch (...) {
        failure = failureTextOr(std::current_exception(), addChildrenTexts().failure);
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        showError(*failure);
    } else {
        // A code only asks: the child accepts on their home screen first.
        m_code->setText(QString());
        parentChildrenProvider().invalidate();
        pendingChildrenProvider().invalidate();
        widgets::MessageBar::show(this, outcome.pending
                                            ? QString(content.requestSent).replace(QLatin1String("{name}"), outcome.displayName)
                                            : content.linked);
    }
    setBusy(false);
}

QCoro::Task<void> AddChildrenScreen::createChild()
{
    const std::optional<QString> userId = currentUserIdProvider().value();
    if (m_busy || !userId) {
        co_return;
    }
    const AddChildrenContent content = addChildrenTexts();
    const QString name = m_name->text().trimmed();
    const QString email = m_email->text().trimmed();
    const QString password = m_password->text();
    if (!newChildFieldsComplete(name, email, password)) {
        showError(content.createValidation);
        co_return;
    }
    setBusy(true);
    showError(QString());
    QPointer<AddChildrenScreen> self(this);
    std::optional<QString> failure;
    try {
        co_await addChildRepositoryProvider().createNew(email, name, password, *userId);
    } catch (...) {
        failure = failureTextOr(std::current_exception(), addChildrenTexts().failure);
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        showError(*failure);
    } else {
        m_name->setText(QString());
        m_email->setText(QString());
        m_password->setText(QString());
        parentChildrenProvider().invalidate();
        widgets::MessageBar::show(this, content.created);
    }
    setBusy(false);
}

} // namespace lumivra
