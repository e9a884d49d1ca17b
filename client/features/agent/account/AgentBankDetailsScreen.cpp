/*
 * Builds the agent account screen in three sections, the code, the payout details and the tax
 * form, and keeps every visibility and enabled state in showState, which each handler calls after
 * changing its flags. The constructor calls showState while m_loading is still true and then
 * starts load. Each async action (load, save, saveCode, sendForm) keeps its own busy flag and its
 * own failure and success lines. Each action holds a QPointer and returns without touching widgets
 * if the screen was destroyed during the await. m_tier follows the current profile through a
 * changed-signal connection.
 */
#include "features/agent/account/AgentBankDetailsScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/auth/AuthProviders.h"
#include "core/auth/SubscriptionTierName.h"
#include "core/supabase/PostgrestError.h"
#include "core/widgets/forms/UpperCaseTextFormatter.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/supabase/BackendError.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/FormField.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "features/agent/account/content/AgentBankDetailsContent.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Looked up on every call, so each message uses the language current at the moment it is shown.
const AgentBankDetailsContent &texts()
{
    return localized(agentBankDetailsContent(), localeProvider().languageCode());
}

// Nothing while the profile provider has no data yet.
std::optional<Profile> currentProfile()
{
    const auto &profile = currentProfileProvider().value();
    return profile.hasData() ? profile.data() : std::nullopt;
}

// Without a profile the screen treats the agent as Free, which hides the code's save button.
SubscriptionTier currentTier()
{
    const std::optional<Profile> profile = currentProfile();
    return profile ? profile->tier : SubscriptionTier::Free;
}

// Starts hidden; the handlers show it only after a success and hide it again at the start of the
// next attempt.
QLabel *successLine(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setStyleSheet(themeStyle(QStringLiteral("color: {success}; font-size: 13px;")));
    label->hide();
    return label;
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(themeStyle(QStringLiteral("color: {border};")));
    return line;
}

} // namespace

AgentBankDetailsScreen::AgentBankDetailsScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AgentBankDetailsScreen"));
    const AgentBankDetailsContent &t = texts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, t.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 520);

    m_banner = new QFrame(this);
    m_banner->setObjectName(QStringLiteral("onboardingBanner"));
    m_banner->setStyleSheet(themeStyle(QStringLiteral("#onboardingBanner { background: {brandPale}; border-radius: %1; }"))
                                .arg(cssPx(theme_radius::innerBox)));
    auto *banner = new QVBoxLayout(m_banner);
    banner->setContentsMargins(theme_space::inset, theme_space::block, theme_space::inset, theme_space::block);
    banner->addWidget(account_ui::heading(t.onboardingTitle, m_banner, 14));
    banner->addWidget(account_ui::note(t.onboardingBody, m_banner, 12));
    column->addWidget(m_banner);

    // This snapshot fills the code field and chooses the note text. Only m_tier is refreshed
    // later.
    const std::optional<Profile> profile = currentProfile();
    m_tier = currentTier();
    // A reload (after the code changes) keeps the last tier rather than locking the form meanwhile.
    connect(&currentProfileProvider(), &Notifier::changed, this, [this] {
        if (const std::optional<Profile> loaded = currentProfile()) {
            m_tier = loaded->tier;
            showState();
        }
    });
    // The note text is chosen once, here; later tier changes only reach the button and field
    // states in showState.
    const bool platinum = m_tier == SubscriptionTier::Platinum;
    column->addWidget(account_ui::heading(t.codeHeading, this, 16));
    QString locked = t.codeLocked;
    // {tier} becomes the profile's tier name, or the Free label when there is no profile yet. For
    // example, a Gold agent sees the locked text with the Gold name in it.
    locked.replace(QLatin1String("{tier}"), profile ? tierDisplayName(profile->tier) : t.freeLabel);
    m_codeNote = account_ui::note(platinum ? t.codePlatinum : locked, this, 13);
    column->addWidget(m_codeNote);
    m_code = new FormField(t.codeLabel, this);
    m_code->edit()->setValidator(new widgets::UpperCaseTextFormatter(m_code->edit()));
    // The code is capped at 20 characters at the input.
    m_code->edit()->setMaxLength(20);
    m_code->setText(profile ? profile->uniqueCode : QString());
    column->addWidget(m_code);
    column->addWidget(account_ui::note(t.codeHelper, this, 12));
    m_codeFailure = new widgets::ErrorLine(this);
    column->addWidget(m_codeFailure);
    m_codeSuccess = successLine(this);
    column->addWidget(m_codeSuccess);
    m_saveCode = new widgets::BusyButton(t.saveCode, this);
    m_saveCode->setObjectName(QStringLiteral("saveCodeButton"));
    account_ui::styleFilled(m_saveCode);
    m_saveCode->setVisible(platinum);
    connect(m_saveCode, &QPushButton::clicked, this, [this] { saveCode(); });
    column->addWidget(m_saveCode);
    column->addWidget(divider(this));

    column->addWidget(account_ui::heading(t.payoutHeading, this, 16));
    column->addWidget(account_ui::note(t.payoutExplainer, this, 13));
    m_bank = new FormField(t.bankLabel, this);
    m_routing = new FormField(t.routingLabel, this);
    m_taxNumber = new FormField(t.taxNumberLabel, this);
    // The length caps apply at the input, before anything reaches the repository.
    m_bank->edit()->setMaxLength(200);
    m_routing->edit()->setMaxLength(500);
    m_taxNumber->edit()->setMaxLength(100);
    column->addWidget(m_bank);
    column->addWidget(m_routing);
    column->addWidget(m_taxNumber);
    m_failure = new widgets::ErrorLine(this);
    column->addWidget(m_failure);
    m_success = successLine(this);
    m_success->setObjectName(QStringLiteral("savedLine"));
    column->addWidget(m_success);
    m_save = new widgets::BusyButton(t.save, this);
    m_save->setObjectName(QStringLiteral("saveDetailsButton"));
    account_ui::styleFilled(m_save);
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    column->addWidget(m_save);
    column->addWidget(divider(this));

    auto *taxRow = new QHBoxLayout();
    taxRow->addWidget(account_ui::heading(t.taxFormHeading, this, 16));
    m_onFile = new QLabel(t.onFile, this);
    m_onFile->setObjectName(QStringLiteral("onFilePill"));
    m_onFile->setStyleSheet(themeStyle(QStringLiteral("#onFilePill { color: {white}; background: {success}; font-size: 11px;"
                                                      " font-weight: 700; padding: 2px 8px; border-radius: %1; }"))
                                .arg(cssPx(theme_radius::pill)));
    m_onFile->hide();
    taxRow->addWidget(m_onFile);
    taxRow->addStretch(1);
    column->addLayout(taxRow);
    column->addWidget(account_ui::note(t.citizenQuestion, this, 13));
    auto *choices = new QHBoxLayout();
    choices->setSpacing(theme_space::gap);
    m_usCitizen = new QPushButton(t.usCitizen, this);
    m_notUsCitizen = new QPushButton(t.notUsCitizen, this);
    // Both buttons are checkable, but their checked state is overwritten by showState from
    // m_citizen. Together they act as an exclusive pair that can also be left empty.
    for (QPushButton *choice : {m_usCitizen, m_notUsCitizen}) {
        choice->setCheckable(true);
        choice->setCursor(Qt::PointingHandCursor);
        account_ui::styleOutlined(choice);
        choice->setStyleSheet(choice->styleSheet()
                              + themeStyle(QStringLiteral("QPushButton:checked { background: {brandPale}; }")));
        choices->addWidget(choice, 1);
    }
    connect(m_usCitizen, &QPushButton::clicked, this, [this] { chooseCitizen(true); });
    connect(m_notUsCitizen, &QPushButton::clicked, this, [this] { chooseCitizen(false); });
    column->addLayout(choices);
    m_download = new QPushButton(this);
    m_download->setObjectName(QStringLiteral("downloadFormButton"));
    account_ui::styleOutlined(m_download);
    // Downloading needs an answer. The button is also disabled while m_citizen is empty.
    connect(m_download, &QPushButton::clicked, this, [this] {
        if (m_citizen) {
            QDesktopServices::openUrl(taxFormAddress(*m_citizen));
        }
    });
    column->addWidget(m_download);
    column->addWidget(account_ui::note(t.sendBackHint, this, 12));
    m_send = new widgets::BusyButton(t.attachAndSend, this);
    m_send->setObjectName(QStringLiteral("sendFormButton"));
    m_send->setIcon(widgets::materialIcon(QStringLiteral("attach_file"), QColor(theme_colors::white), 18));
    account_ui::styleFilled(m_send);
    connect(m_send, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                          QStringLiteral("PDF, JPG, PNG (*.pdf *.jpg *.jpeg *.png)"));
        // A cancelled chooser returns an empty path, and nothing is sent.
        if (!path.isEmpty()) {
            sendForm(path);
        }
    });
    column->addWidget(m_send);
    m_formFailure = new widgets::ErrorLine(this);
    column->addWidget(m_formFailure);
    m_formSuccess = successLine(this);
    column->addWidget(m_formSuccess);
    column->addStretch(1);

    // showState runs before load so that the payout fields start disabled and the banner starts
    // hidden while m_loading is true.
    showState();
    load();
}

bool AgentBankDetailsScreen::showsOnboardingBanner() const { return !m_banner->isHidden(); }

QWidget *AgentBankDetailsScreen::saveButton() const { return m_save; }

QPushButton *AgentBankDetailsScreen::saveCodeButton() const { return m_saveCode; }

// When the success line is shown its text wins; otherwise this is the failure text, which may be
// empty.
QString AgentBankDetailsScreen::codeLine() const
{
    return m_codeSuccess->isHidden() ? m_codeFailure->text() : m_codeSuccess->text();
}

QString AgentBankDetailsScreen::formLine() const
{
    return m_formSuccess->isHidden() ? m_formFailure->text() : m_formSuccess->text();
}

void AgentBankDetailsScreen::chooseCitizen(bool usCitizen)
{
    // Tapping the chosen answer again clears it.
    m_citizen = m_citizen == usCitizen ? std::nullopt : std::optional<bool>(usCitizen);
    // Example: with true chosen, tapping "not a US citizen" sets false, and tapping it again
    // clears the answer to none.
    showState();
}

QString AgentBankDetailsScreen::failureText() const { return m_failure->text(); }

QString AgentBankDetailsScreen::successText() const { return m_success->isHidden() ? QString() : m_success->text(); }

void AgentBankDetailsScreen::showState()
{
    // The banner never shows while loading; after that, showsOnboardingBanner decides from the
    // payout and the tier.
    m_banner->setVisible(!m_loading && lumivra::showsOnboardingBanner(m_payout, m_tier));
    for (FormField *field : {m_bank, m_routing, m_taxNumber}) {
        // The payout fields and their save button are locked both while loading and while a save
        // is in flight.
        field->setEnabled(!m_loading && !m_busy);
    }
    m_save->setEnabled(!m_loading && !m_busy);
    const bool platinum = m_tier == SubscriptionTier::Platinum;
    m_saveCode->setVisible(platinum);
    // The code field and its button depend only on the tier and on saveCode's own flag, never on
    // m_loading.
    m_code->setEnabled(platinum && !m_savingCode);
    m_saveCode->setEnabled(platinum && !m_savingCode);
    m_onFile->setVisible(!m_loading && m_payout.taxSubmitted);
    m_usCitizen->setChecked(m_citizen == true);
    m_notUsCitizen->setChecked(m_citizen == false);
    const AgentBankDetailsContent &t = texts();
    // Only a "no" answer shows the W-8BEN label. Both "yes" and no answer show the 1099 label, the
    // latter on a disabled button.
    m_download->setText(account_ui::buttonText(m_citizen == false ? t.downloadW8ben : t.download1099));
    m_download->setEnabled(m_citizen.has_value());
    // The send button does not need a citizenship answer; it is only locked while a form is
    // sending.
    m_send->setEnabled(!m_sending);
}

// Without a user id no request is made and no error is shown. The default payout is applied and
// loading still ends.
QCoro::Task<void> AgentBankDetailsScreen::load()
{
    const std::optional<QString> userId = currentUserIdProvider().value();
    QPointer<AgentBankDetailsScreen> self(this);
    std::optional<QString> failure;
    AgentPayout payout;
    if (userId) {
        try {
            payout = co_await AgentAccountRepository().load(*userId);
        } catch (...) {
            failure = errorMessage(std::current_exception());
        }
    }
    if (!self) {
        co_return;
    }
    // The payout is applied even after a failure, so the fields show the default AgentPayout
    // values next to the error.
    m_payout = payout;
    // The saved answer replaces any choice made while loading.
    m_citizen = payout.isUsCitizen;
    m_bank->setText(payout.bankAccountNumber);
    m_routing->setText(payout.achDetails);
    m_taxNumber->setText(payout.taxNumber);
    if (failure) {
        m_failure->showError(texts().loadFailed + *failure);
    }
    m_loading = false;
    showState();
}

QCoro::Task<void> AgentBankDetailsScreen::save()
{
    // A second click during a save, or any click before load finishes, does nothing.
    if (m_busy || m_loading) {
        co_return;
    }
    // Onboarding is decided before the save, because m_payout is updated once the save succeeds.
    const bool onboarding = lumivra::showsOnboardingBanner(m_payout, m_tier);
    m_busy = true;
    m_save->setBusy(true);
    m_failure->clearError();
    m_success->hide();
    showState();
    QPointer<AgentBankDetailsScreen> self(this);
    std::optional<QString> failure;
    try {
        // m_citizen is passed as it stands and may be empty.
        co_await AgentAccountRepository().saveDetails(m_bank->text(), m_routing->text(), m_taxNumber->text(),
                                                      m_citizen);
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    if (!self) {
        co_return;
    }
    // The busy state is cleared before the failure check, so a failed save can be retried at once.
    m_busy = false;
    m_save->setBusy(false);
    showState();
    if (failure) {
        m_failure->showError(texts().saveFailed + *failure);
        co_return;
    }
    // This is recorded locally without reloading the payout.
    m_payout.onboardingTaxSubmitted = true;
    // An agent who was onboarding is sent on to the plans, and no success line is shown.
    if (onboarding) {
        routerProvider().go(QStringLiteral("/upgrade-plan"));
        co_return;
    }
    m_success->setText(texts().saved);
    m_success->show();
    showState();
}

QCoro::Task<void> AgentBankDetailsScreen::saveCode()
{
    // Ignores repeated clicks while a code save is pending.
    if (m_savingCode) {
        co_return;
    }
    m_savingCode = true;
    m_saveCode->setBusy(true);
    m_codeFailure->clearError();
    m_codeSuccess->hide();
    showState();
    QPointer<AgentBankDetailsScreen> self(this);
    std::optional<QString> failure;
    try {
        co_await AgentAccountRepository().saveCode(m_code->text());
    } catch (const PostgrestError &error) {
        // Database errors are shown without the codeFailed prefix, which every other failure gets.
        failure = error.message(); // the database's own words
    } catch (...) {
        failure = texts().codeFailed + errorMessage(std::current_exception());
    }
    if (!self) {
        co_return;
    }
    m_savingCode = false;
    m_saveCode->setBusy(false);
    if (failure) {
        m_codeFailure->showError(*failure);
    } else {
        // The profile is invalidated only after a successful save.
        currentProfileProvider().invalidate();
        m_codeSuccess->setText(texts().codeUpdated);
        m_codeSuccess->show();
    }
    showState();
}

QCoro::Task<void> AgentBankDetailsScreen::sendForm(QString path)
{
    if (m_sending) {
        co_return;
    }
    QFile file(path);
    // A file that cannot be opened ends the attempt silently, with no message and no busy state.
    if (!file.open(QIODevice::ReadOnly)) {
        co_return;
    }
    // The whole file is read into memory before the busy state starts.
    const QByteArray bytes = file.readAll();
    const QString name = QFileInfo(path).fileName();
    m_sending = true;
    m_send->setBusy(true);
    m_formFailure->clearError();
    m_formSuccess->hide();
    showState();
    // Taken before the await, so the repository and the failure line use the same text.
    const QString fallback = texts().formFailed;
    QPointer<AgentBankDetailsScreen> self(this);
    std::optional<QString> failure;
    try {
        co_await AgentAccountRepository().sendTaxForm(name, bytes, fallback);
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    if (!self) {
        co_return;
    }
    m_sending = false;
    m_send->setBusy(false);
    if (failure) {
        // An empty failure message falls back to formFailed, so the line is never blank.
        m_formFailure->showError(failure->isEmpty() ? fallback : *failure);
    } else {
        m_formSuccess->setText(texts().formSent);
        m_formSuccess->show();
    }
    showState();
}

} // namespace lumivra
