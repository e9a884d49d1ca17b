/*
 * Builds the agent referral agreement flow as one widget: a details form, one reading page per
 * contract step with an acknowledgement box, and a signing page where the legal name is typed,
 * then a signed view. Two stacked widgets carry it: m_views switches between the flow and the
 * signed view, and m_steps shows the page whose index equals m_flow.step(). Every edit, tick and
 * move calls refresh(), which copies the widgets into m_flow and redraws the progress bar, step
 * line, blocker line and button from it. On the signing page the button runs execute(), which
 * signs through ContractRepository and opens the signed view; when sign-up answers came with the
 * route, it then runs finalize() to create the profile, which the retry button can rerun after a
 * failure.
 */
#include "features/agent/contract/AgentContractScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/auth/AuthProviders.h"
#include "core/auth/AuthRepository.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/supabase/BackendError.h"
#include "core/supabase/FunctionError.h"
#include "core/supabase/Supabase.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/FormField.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/kit/MessageBar.h"
#include "features/agent/contract/ContractRepository.h"
#include "features/agent/contract/SignedContractProvider.h"
#include "features/agent/contract/content/ContractContent.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Widest the page column grows; also caps the main button so it lines up with the column.
constexpr int kColumnWidth = 640;

// Content tables hold UTF-8 `const char *` texts, and every one of them passes through here.
QString utf8(const char *text) { return QString::fromUtf8(text); }

// A failure's readable text: a server function's "error", else the message.
QString failureMessage(std::exception_ptr error)
{
    // An exception_ptr can only be inspected by rethrowing it and catching by type.
    try {
        std::rethrow_exception(error);
    } catch (const FunctionError &failure) {
        if (!failure.errorText().isEmpty()) {
            return failure.errorText();
        }
    } catch (...) {
    }
    // Reached for any exception that is not a FunctionError, and for a FunctionError whose
    // errorText is empty.
    return errorMessage(error);
}

// Word-wrapped, mouse-selectable label; `style` may hold `{token}` theme placeholders, passed
// through themeStyle like every other style string here.
QLabel *wrapped(const QString &text, QWidget *parent, const QString &style)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setStyleSheet(themeStyle(style));
    return label;
}

// A page of the flow: a scrolling, centred column.
QVBoxLayout *pageColumn(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    return account_ui::centredColumn(page, layout, kColumnWidth);
}

} // namespace

// m_flow's initialiser reads m_language, so it relies on m_language being declared before m_flow
// in the header. The language is read once here, and texts() and the contract steps use this copy
// for the screen's whole life.
AgentContractScreen::AgentContractScreen(std::optional<PendingAgentSignup> pending, QWidget *parent)
    : QWidget(parent), m_pending(std::move(pending)), m_language(localeProvider().languageCode()),
      m_flow(int(agentContractFor(m_language.toStdString()).size()))
{
    setObjectName(QStringLiteral("AgentContractScreen"));
    const AgentContractScreenContent &t = texts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(account_ui::appBar(this, utf8(t.title)));
    // Page 0 is the flow and page 1 the signed view, added at the end of the constructor;
    // showsSignedView and execute rely on this order.
    m_views = new QStackedWidget(this);
    layout->addWidget(m_views, 1);

    auto *flowView = new QWidget(m_views);
    auto *flowLayout = new QVBoxLayout(flowView);
    flowLayout->setContentsMargins(0, 0, 0, 0);
    flowLayout->setSpacing(0);
    // The step line and the button sit on white strips, readable over any backdrop.
    auto *top = new QWidget(flowView);
    top->setObjectName(QStringLiteral("contractSteps"));
    // Without WA_StyledBackground a plain QWidget does not paint its style sheet background.
    top->setAttribute(Qt::WA_StyledBackground);
    top->setStyleSheet(themeStyle(QStringLiteral("#contractSteps { background: {white}; }")));
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, theme_space::tight);
    topLayout->setSpacing(theme_space::tight);
    m_progress = new QProgressBar(top);
    m_progress->setObjectName(QStringLiteral("contractProgress"));
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(4);
    // The value is set to step()+1, so the bar is never empty and is full on the last step: with 5
    // steps, step 0 shows 1/5 and step 4 shows 5/5.
    m_progress->setRange(0, m_flow.stepCount());
    m_progress->setStyleSheet(themeStyle(QStringLiteral(
        "QProgressBar { background: {border}; border: none; } QProgressBar::chunk { background: {brand}; }")));
    topLayout->addWidget(m_progress);
    m_stepLabel = wrapped(QString(), top, QStringLiteral("color: {muted}; font-size: 12px;"));
    m_stepLabel->setObjectName(QStringLiteral("stepLabel"));
    m_stepLabel->setContentsMargins(theme_space::inset, 0, theme_space::inset, 0);
    topLayout->addWidget(m_stepLabel);
    flowLayout->addWidget(top);

    m_steps = new QStackedWidget(flowView);
    m_steps->addWidget(buildDetailsPage());
    // One details page before and one signing page after leave stepCount()-2 reading pages, so
    // page i of m_steps is step i of m_flow and reading page r sits at step r+1.
    for (int index = 0; index < m_flow.stepCount() - 2; ++index) {
        m_steps->addWidget(buildReadingPage(index));
    }
    m_steps->addWidget(buildSigningPage());
    flowLayout->addWidget(m_steps, 1);

    auto *bottom = new QWidget(flowView);
    bottom->setObjectName(QStringLiteral("contractActions"));
    bottom->setAttribute(Qt::WA_StyledBackground);
    bottom->setStyleSheet(themeStyle(QStringLiteral("#contractActions { background: {white}; }")));
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(theme_space::page, theme_space::gap, theme_space::page, theme_space::page);
    bottomLayout->setSpacing(theme_space::small);
    // Holds the reason the button is disabled; refresh hides it when there is none.
    m_blocker = wrapped(QString(), bottom, QStringLiteral("color: {warningText}; font-size: 12px;"));
    m_blocker->setObjectName(QStringLiteral("blockerLine"));
    m_blocker->setAlignment(Qt::AlignHCenter);
    bottomLayout->addWidget(m_blocker);
    m_failure = new widgets::ErrorLine(bottom);
    bottomLayout->addWidget(m_failure);
    m_button = new widgets::BusyButton(utf8(t.continueButton), bottom);
    m_button->setObjectName(QStringLiteral("contractButton"));
    m_button->setMaximumWidth(kColumnWidth);
    account_ui::styleFilled(m_button);
    // One button serves every step and only signs on the signing step. The task execute() returns
    // is not kept; the m_busy and QPointer checks inside execute guard against repeated clicks and
    // destruction.
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_flow.onSigning()) {
            execute();
        } else {
            advance();
        }
    });
    bottomLayout->addWidget(m_button, 0, Qt::AlignHCenter);
    flowLayout->addWidget(bottom);
    m_views->addWidget(flowView);
    m_views->addWidget(buildSignedView());

    if (m_pending) {
        // Leaving would strand the new account without a profile: the flow ends here.
        if (auto *back = findChild<QWidget *>(QStringLiteral("backButton"))) {
            back->hide();
        }
        // These setText calls fire textChanged, which buildDetailsPage connected to refresh.
        m_legalName->setText(m_pending->displayName.trimmed());
        m_email->setText(m_pending->email.trimmed());
    }
    // Needed when no text was set, so the step line, blocker and button start in step with m_flow.
    refresh();
}

// Texts for the language captured at construction, not the current locale.
const AgentContractScreenContent &AgentContractScreen::texts() const
{
    return agentContractScreenContentFor(m_language.toStdString());
}

// Page 0: the signer's details. Each line edit's object name is what field() looks up, and each
// edit calls refresh so the blocker and button follow the typing.
QWidget *AgentContractScreen::buildDetailsPage()
{
    const AgentContractScreenContent &t = texts();
    auto *page = new QWidget;
    QVBoxLayout *column = pageColumn(page);
    column->addWidget(account_ui::heading(utf8(t.welcome), page, 20));
    column->addWidget(account_ui::note(utf8(t.welcomeIntro), page, 13));
    // `field` is a reference to the member pointer, so the member is assigned here. `name` is
    // compared by content through string_view: "email" gets 254 characters and the others 120,
    // which phone and territory then narrow to 40 and 100.
    const auto addField = [&](FormField *&field, const char *label, const char *name) {
        field = new FormField(utf8(label), page);
        field->edit()->setObjectName(QString::fromLatin1(name));
        field->edit()->setMaxLength(name == std::string_view("email") ? 254 : 120);
        connect(field->edit(), &QLineEdit::textChanged, this, [this] { refresh(); });
        column->addWidget(field);
    };
    addField(m_legalName, t.legalNameLabel, "legalName");
    addField(m_email, t.emailLabel, "email");
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    addField(m_phone, t.phoneLabel, "phone");
    m_phone->edit()->setMaxLength(40);
    auto *addressLabel = new QLabel(utf8(t.addressLabel), page);
    addressLabel->setStyleSheet(themeStyle(QStringLiteral("color: {body}; font-weight: 600;"))); // as FormField's
    column->addWidget(addressLabel);
    m_address = new QPlainTextEdit(page);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setTabChangesFocus(true);
    // Two text lines tall, plus the inset above and below.
    m_address->setFixedHeight(m_address->fontMetrics().lineSpacing() * 2 + 2 * theme_space::inset);
    m_address->setStyleSheet(themeStyle(QStringLiteral("QPlainTextEdit { background: white; border: 1px solid "
                                                       "{borderStrong}; border-radius: %1; padding: 4px; }"))
                                 .arg(cssPx(theme_radius::field)));
    column->addWidget(m_address);
    addField(m_territory, t.territoryLabel, "territory");
    m_territory->edit()->setMaxLength(100);
    column->addStretch(1);
    return page;
}

// Page for contract step `readingIndex` in the captured language: its title, then each section's
// title, a rule, its paragraphs and its bullets, then an acknowledgement box.
QWidget *AgentContractScreen::buildReadingPage(int readingIndex)
{
    const AgentContractScreenContent &t = texts();
    const ContractStep &step = agentContractFor(m_language.toStdString())[std::size_t(readingIndex)];
    auto *page = new QWidget;
    QVBoxLayout *column = pageColumn(page);
    column->addWidget(account_ui::heading(utf8(step.title), page, 20));
    for (const ContractSection &section : step.sections) {
        column->addSpacing(theme_space::gap);
        column->addWidget(wrapped(utf8(section.title), page,
                                  QStringLiteral("color: {heading}; font-size: 12px; font-weight: 800;")));
        auto *rule = new QFrame(page);
        rule->setFrameShape(QFrame::HLine);
        rule->setStyleSheet(themeStyle(QStringLiteral("color: {border};")));
        column->addWidget(rule);
        for (const char *paragraph : section.paragraphs) {
            column->addWidget(wrapped(utf8(paragraph), page, QStringLiteral("color: {body}; font-size: 13px;")));
        }
        for (const char *bullet : section.bullets) {
            column->addWidget(wrapped(QStringLiteral("•  ") + utf8(bullet), page,
                                      QStringLiteral("color: {body}; font-size: 13px; margin-left: 8px;")));
        }
    }
    column->addSpacing(theme_space::block);
    auto *box = new QCheckBox(utf8(t.acknowledge), page);
    box->setObjectName(QStringLiteral("acknowledge_%1").arg(readingIndex));
    box->setCursor(Qt::PointingHandCursor);
    box->setStyleSheet(account_ui::checkBoxStyle(QStringLiteral("color: {heading}; font-weight: 700; font-size: 14px;")));
    // The flow counts the details page as step 0, so reading page r is acknowledged at step r+1.
    connect(box, &QCheckBox::toggled, this, [this, readingIndex](bool ticked) {
        m_flow.setAcknowledged(readingIndex + 1, ticked);
        refresh();
    });
    // Appended in build order, so m_acknowledge[r] is reading page r's box, which acknowledgeBox
    // relies on.
    m_acknowledge.append(box);
    column->addWidget(box);
    column->addStretch(1);
    return page;
}

// Last flow page; the typed signature feeds refresh, where the Signature blocker shows the legal
// name it must match.
QWidget *AgentContractScreen::buildSigningPage()
{
    const AgentContractScreenContent &t = texts();
    auto *page = new QWidget;
    QVBoxLayout *column = pageColumn(page);
    auto *icon = new QLabel(page);
    icon->setPixmap(widgets::materialPixmap(QStringLiteral("draw"), QColor(theme_colors::brand), 48));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto *title = account_ui::heading(utf8(t.signTitle), page, 20);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto *subtitle = wrapped(utf8(t.signSubtitle), page, QStringLiteral("color: {muted}; font-size: 13px;"));
    subtitle->setAlignment(Qt::AlignHCenter);
    column->addWidget(subtitle);
    column->addSpacing(theme_space::block);
    column->addWidget(wrapped(utf8(t.signLabel), page, QStringLiteral("color: {heading}; font-size: 12px; font-weight: 700;")));
    m_signature = new QLineEdit(page);
    m_signature->setObjectName(QStringLiteral("signature"));
    // Same limit as the legal name field, so any legal name can be typed in full.
    m_signature->setMaxLength(120);
    m_signature->setPlaceholderText(utf8(t.signHint));
    m_signature->setStyleSheet(themeStyle(QStringLiteral("QLineEdit { font-size: 22px; font-style: italic; padding: 8px;"
                                                         " background: white; border: 1px solid {borderStrong};"
                                                         " border-radius: %1; }"))
                                   .arg(cssPx(theme_radius::field)));
    connect(m_signature, &QLineEdit::textChanged, this, [this] { refresh(); });
    column->addWidget(m_signature);
    column->addWidget(wrapped(utf8(t.signNote), page, QStringLiteral("color: {muted}; font-size: 11px;")));
    column->addStretch(1);
    return page;
}

// Signed view: success mark, PDF button, then the finishing lines whose visibility
// refreshSignedView sets.
QWidget *AgentContractScreen::buildSignedView()
{
    const AgentContractScreenContent &t = texts();
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("signedView"));
    QVBoxLayout *column = pageColumn(page);
    column->addSpacing(theme_space::top);
    auto *check = new QLabel(page);
    constexpr int kCircle = 72;
    check->setFixedSize(kCircle, kCircle);
    check->setAlignment(Qt::AlignCenter);
    check->setPixmap(widgets::materialPixmap(QStringLiteral("check"), QColor(theme_colors::white), 44));
    check->setStyleSheet(themeStyle(QStringLiteral("background: {success}; border-radius: %1;"))
                             .arg(cssPx(theme_radius::roundEnds(kCircle))));
    column->addWidget(check, 0, Qt::AlignHCenter);
    auto *title = account_ui::heading(utf8(t.signedTitle), page, 20);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto *body = wrapped(utf8(t.signedBody), page, QStringLiteral("color: {body}; font-size: 14px;"));
    body->setAlignment(Qt::AlignHCenter);
    column->addWidget(body);
    column->addSpacing(theme_space::block);

    m_viewPdf = new QPushButton(account_ui::buttonText(utf8(t.viewPdf)), page);
    m_viewPdf->setObjectName(QStringLiteral("viewPdfButton"));
    m_viewPdf->setIcon(widgets::materialIcon(QStringLiteral("picture_as_pdf"), QColor(theme_colors::white), 18));
    account_ui::styleFilled(m_viewPdf);
    // Opens whatever m_pdfUrl execute stored; before a signing it is an empty QUrl.
    connect(m_viewPdf, &QPushButton::clicked, this, [this] { QDesktopServices::openUrl(m_pdfUrl); });
    column->addWidget(m_viewPdf);

    m_finishing = new QWidget(page);
    auto *finishing = new QVBoxLayout(m_finishing);
    finishing->setContentsMargins(0, 0, 0, 0);
    auto *spinner = new QProgressBar(m_finishing);
    // A 0..0 range makes QProgressBar show a busy indicator instead of a value.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(120, 4);
    finishing->addWidget(spinner, 0, Qt::AlignHCenter);
    auto *finishingText = wrapped(utf8(t.finishing), m_finishing, QStringLiteral("color: {muted}; font-size: 12px;"));
    finishingText->setAlignment(Qt::AlignHCenter);
    finishing->addWidget(finishingText);
    column->addWidget(m_finishing);

    m_finishFailureLabel = wrapped(QString(), page, QStringLiteral("color: {danger}; font-size: 12px;"));
    m_finishFailureLabel->setObjectName(QStringLiteral("finishFailure"));
    m_finishFailureLabel->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_finishFailureLabel);
    m_retry = new QPushButton(account_ui::buttonText(utf8(t.retry)), page);
    m_retry->setObjectName(QStringLiteral("retryButton"));
    account_ui::styleOutlined(m_retry);
    // finalize() returns at once when nothing is pending, once it has succeeded, or while an
    // attempt runs.
    connect(m_retry, &QPushButton::clicked, this, [this] { finalize(); });
    column->addWidget(m_retry);

    m_continuePortal = new QPushButton(account_ui::buttonText(utf8(t.continuePortal)), page);
    m_continuePortal->setObjectName(QStringLiteral("continuePortalButton"));
    account_ui::styleOutlined(m_continuePortal);
    // refreshSignedView shows this button only when no profile creation is outstanding.
    connect(m_continuePortal, &QPushButton::clicked, this, [] { routerProvider().go(QStringLiteral("/agent")); });
    column->addWidget(m_continuePortal);
    column->addStretch(1);
    return page;
}

QPushButton *AgentContractScreen::mainButton() const { return m_button; }

QString AgentContractScreen::blockerText() const { return m_blocker->text(); }

QString AgentContractScreen::failureText() const { return m_failure->text(); }

// Searches all descendants by object name: "legalName", "email", "phone", "territory" or
// "signature". "address" names a QPlainTextEdit, so it yields nullptr.
QLineEdit *AgentContractScreen::field(const char *name) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Out-of-range indices, negative ones included, yield nullptr.
QCheckBox *AgentContractScreen::acknowledgeBox(int readingIndex) const
{
    return readingIndex >= 0 && readingIndex < m_acknowledge.size() ? m_acknowledge[readingIndex] : nullptr;
}

bool AgentContractScreen::showsSignedView() const { return m_views->currentIndex() == 1; }

// Rebuilds m_flow.details and the signature from the widgets on every call, so m_flow matches the
// screen before its step, blocker and canContinue are read.
void AgentContractScreen::refresh()
{
    const AgentContractScreenContent &t = texts();
    m_flow.details = {.legalName = m_legalName->text(),
                      .email = m_email->text(),
                      .phone = m_phone->text(),
                      .address = m_address->toPlainText(),
                      .territory = m_territory->text()};
    m_flow.signature = m_signature->text();
    m_steps->setCurrentIndex(m_flow.step());
    m_progress->setValue(m_flow.step() + 1);
    // With the Afrikaans texts, "Stap {step} van {total}" on step 0 of 5 becomes "Stap 1 van 5".
    m_stepLabel->setText(utf8(t.stepOf)
                             .replace(QLatin1String("{step}"), QString::number(m_flow.step() + 1))
                             .replace(QLatin1String("{total}"), QString::number(m_flow.stepCount())));
    m_button->setText(account_ui::buttonText(utf8(m_flow.onSigning() ? t.execute : t.continueButton)));
    QString reason;
    switch (m_flow.blocker()) {
    case ContractFlow::Blocker::None:
        break;
    case ContractFlow::Blocker::Details:
        reason = utf8(t.needDetails);
        break;
    case ContractFlow::Blocker::Email:
        reason = utf8(t.badEmail);
        break;
    case ContractFlow::Blocker::Acknowledge:
        reason = utf8(t.needAcknowledge);
        break;
    case ContractFlow::Blocker::Signature:
        // The name is simplified (trimmed, inner whitespace runs collapsed to one space), the same
        // form execute sends.
        reason = utf8(t.signatureMismatch).replace(QLatin1String("{name}"), m_flow.details.legalName.simplified());
        break;
    }
    m_blocker->setText(reason);
    m_blocker->setVisible(!reason.isEmpty());
    // The button stays disabled while a signing runs, whatever the flow allows.
    m_button->setEnabled(!m_busy && m_flow.canContinue());
}

// The view only changes when next() reports a move; a refused move leaves the page as it is.
void AgentContractScreen::advance()
{
    if (m_flow.next()) {
        refresh();
    }
}

QCoro::Task<void> AgentContractScreen::execute()
{
    const AgentContractScreenContent &t = texts();
    // Drops a click that arrives while a signing runs, and any call the flow would not allow.
    if (m_busy || !m_flow.canContinue()) {
        co_return;
    }
    // In a test run or with nobody signed in, only a notice is shown and nothing is sent.
    if (testRunActiveProvider().value() || !supabase().auth().currentUser()) {
        widgets::MessageBar::show(this, utf8(t.testRunNotice));
        co_return;
    }
    m_busy = true;
    m_button->setBusy(true);
    m_failure->clearError();
    // refresh now sees m_busy and disables the button.
    refresh();
    // Inputs are copied before the await. The QPointer tells whether the widget still exists when
    // the call returns.
    const ContractFlow::Details details = m_flow.details;
    const QString signature = m_flow.signature.simplified();
    const QString fallback = utf8(t.tryAgain);
    QPointer<AgentContractScreen> self(this);
    std::optional<QString> failure;
    QString address;
    try {
        // Arguments follow the repository's parameter order; the legal name and signature are both
        // simplified, so the pair compares alike.
        address = co_await ContractRepository().signAgentContract(
            details.address.trimmed(), details.email.trimmed(), details.legalName.simplified(), details.phone.trimmed(),
            signature, details.territory.trimmed(), m_language, fallback);
    } catch (...) {
        failure = failureMessage(std::current_exception());
    }
    // If the screen was destroyed during the call, none of its members may be touched.
    if (!self) {
        co_return;
    }
    m_busy = false;
    m_button->setBusy(false);
    if (failure) {
        // signFailed ends with its own separator; an empty reason falls back to the tryAgain text.
        m_failure->showError(utf8(t.signFailed) + (failure->isEmpty() ? fallback : *failure));
        refresh();
        co_return;
    }
    // Anything asking whether the user has signed reloads and sees the new signature.
    hasSignedAgentContractProvider().invalidate();
    m_pdfUrl = QUrl(address);
    m_views->setCurrentIndex(1);
    refreshSignedView();
    // Profile creation only follows a signing that started from sign-up answers.
    if (m_pending) {
        co_await finalize();
    }
}

// Creates the agent profile from the sign-up answers; at most one attempt runs at a time, and none
// after one succeeds.
QCoro::Task<void> AgentContractScreen::finalize()
{
    if (!m_pending || m_finalized || m_finalizing) {
        co_return;
    }
    m_finalizing = true;
    m_finishFailure.clear();
    refreshSignedView();
    // Copied before the await, and the widget tracked by QPointer, as in execute.
    const PendingAgentSignup answers = *m_pending;
    QPointer<AgentContractScreen> self(this);
    std::optional<QString> failure;
    try {
        co_await authRepositoryProvider().finalizeProfile(answers.achDetails, answers.agentCode,
                                                          answers.bankAccountNumber, answers.displayName,
                                                          answers.email, answers.language, PortalRole::Agent,
                                                          answers.taxNumber);
    } catch (...) {
        failure = failureMessage(std::current_exception());
    }
    if (!self) {
        co_return;
    }
    m_finalizing = false;
    if (failure) {
        // An empty reason falls back to the tryAgain text, so a failure always leaves non-empty
        // text.
        m_finishFailure = failure->isEmpty() ? utf8(texts().tryAgain) : *failure;
    } else {
        m_finalized = true;
    }
    refreshSignedView();
}

// Without pending answers only the continue button shows. With them: the spinner while waiting for
// or running an attempt; after a failed attempt, the failure text and retry; after success, only
// continue.
void AgentContractScreen::refreshSignedView()
{
    const bool waiting = m_pending && !m_finalized;
    const bool failed = waiting && !m_finalizing && !m_finishFailure.isEmpty();
    m_finishing->setVisible(waiting && !failed);
    m_finishFailureLabel->setText(failed ? utf8(texts().finishFailed) + m_finishFailure : QString());
    m_finishFailureLabel->setVisible(failed);
    m_retry->setVisible(failed);
    m_continuePortal->setVisible(!waiting);
}

} // namespace lumivra
