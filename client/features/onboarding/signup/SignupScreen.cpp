/*
 * Builds and drives the sign-up page: role chips, the shared name, e-mail, password and agent-code
 * fields, a payout section and note shown only for agents, and a terms button for every other
 * role. refreshRoleParts repaints everything that depends on m_role and m_termsAccepted, so each
 * change to either must be followed by it. openTerms and submit are coroutines; each holds a
 * QPointer so it stops if the screen is deleted while it waits. A static pointer to the newest
 * screen lets a rebuilt page take over the previous screen's typed fields, role and terms state.
 */
#include "features/onboarding/signup/SignupScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/widgets/LanguageSelectorButton.h"
#include "core/widgets/forms/UpperCaseTextFormatter.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/FlowLayout.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/auth/AccountFailure.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/FormField.h"
#include "features/shared/terms/TermsViewerScreen.h"
#include "features/shared/terms/content/TermsSection.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Looked up again on every call, so a screen built after a language change reads the new
// language's strings.
const SignupContent &signupTexts() { return localized(signupContent(), localeProvider().languageCode()); }

// A rebuild of every page (after a language change) builds a new screen
// while the old one is still waiting to be deleted; the new one takes over the
// old one's form so the user keeps what was typed.
QPointer<SignupScreen> &liveScreen()
{
    static QPointer<SignupScreen> screen;
    return screen;
}

// A draft is taken over only while the router still shows exactly this path.
bool onSignupPath() { return locationPath(routerProvider().currentLocation()) == QLatin1String("/signup"); }

QString chipStyle()
{
    // themeStyle fills the braced colour names and .arg fills %1 with the pill radius; the
    // :checked rule is what marks the selected role.
    return themeStyle(QStringLiteral(
        "QPushButton { background: white; color: {heading}; border: 1px solid {borderStrong}; border-radius: %1;"
        " padding: 6px 14px; }"
        "QPushButton:checked { background: {brandPale}; color: {appBarText}; border: 1px solid {brand}; }"))
            .arg(cssPx(theme_radius::pill));
}

} // namespace

// A missing role starts the form on student.
SignupScreen::SignupScreen(std::optional<PortalRole> role, QWidget *parent)
    : QWidget(parent), m_role(role.value_or(PortalRole::Student))
{
    setObjectName(QStringLiteral("SignupScreen"));
    const QString language = localeProvider().languageCode();
    const SignupContent &t = signupTexts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, t.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout);

    auto *prompt = new QLabel(t.rolePrompt, this);
    prompt->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 15px;"));
    column->addWidget(prompt);
    // The chips wrap: five roles in a long language do not fit on one line.
    auto *chipRow = new QWidget(this);
    chipRow->setObjectName(QStringLiteral("roleChips"));
    auto *chips = new widgets::FlowLayout(chipRow, 8);
    // Exclusive, so checking one chip unchecks the rest; refreshRoleParts only ever sets a chip to
    // checked.
    m_chipGroup = new QButtonGroup(this);
    m_chipGroup->setExclusive(true);
    for (PortalRole chipRole : signupRoles()) {
        auto *chip = new QPushButton(portalRoleLabel(chipRole, language), chipRow);
        chip->setObjectName(QStringLiteral("roleChip_") + storedName(chipRole));
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(chipStyle());
        m_chipGroup->addButton(chip);
        // Keyed by the role's integer value so roleChip can find a chip; a role without a chip
        // gives null, which refreshRoleParts skips.
        m_chips.insert(static_cast<int>(chipRole), chip);
        // Clicking the chip that is already selected still goes through selectRole and so clears
        // the terms acceptance.
        connect(chip, &QPushButton::clicked, this, [this, chipRole] { selectRole(chipRole); });
        chips->addWidget(chip);
    }
    column->addWidget(chipRow);

    auto *languageRow = new QHBoxLayout();
    languageRow->addWidget(new LanguageSelectorButton(this));
    languageRow->addStretch(1);
    column->addLayout(languageRow);

    m_name = new FormField(t.nameLabel, this);
    column->addWidget(m_name);
    m_email = new FormField(t.emailLabel, this);
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    column->addWidget(m_email);
    m_password = new FormField(t.passwordLabel, this);
    m_password->setObscured(true);
    column->addWidget(m_password);
    m_agentCode = new FormField(t.agentCodeLabel, this);
    m_agentCode->setHint(t.agentCodeHint);
    // Parented to the edit, so the validator is deleted with it.
    m_agentCode->edit()->setValidator(new widgets::UpperCaseTextFormatter(m_agentCode->edit()));
    column->addWidget(m_agentCode);

    m_payout = new QWidget(this);
    m_payout->setObjectName(QStringLiteral("payoutSection"));
    auto *payout = new QVBoxLayout(m_payout);
    payout->setContentsMargins(0, theme_space::gap, 0, 0);
    payout->setSpacing(theme_space::list);
    payout->addWidget(account_ui::heading(t.payoutHeading, m_payout, 12));
    payout->addWidget(account_ui::note(t.payoutNote, m_payout, 12));
    m_bankAccount = new FormField(t.bankAccountLabel, m_payout);
    m_achDetails = new FormField(t.achDetailsLabel, m_payout);
    m_taxNumber = new FormField(t.taxNumberLabel, m_payout);
    payout->addWidget(m_bankAccount);
    payout->addWidget(m_achDetails);
    payout->addWidget(m_taxNumber);
    column->addWidget(m_payout);

    m_agentNote = account_ui::note(t.agentNote, this, 12);
    m_agentNote->setObjectName(QStringLiteral("agentNote"));
    column->addWidget(m_agentNote);
    m_termsButton = new QPushButton(this);
    m_termsButton->setObjectName(QStringLiteral("termsButton"));
    account_ui::styleOutlined(m_termsButton);
    connect(m_termsButton, &QPushButton::clicked, this, [this] { openTerms(); });
    column->addWidget(m_termsButton);

    m_error = new widgets::ErrorLine(this);
    column->addWidget(m_error);
    m_button = new widgets::BusyButton(t.button, this);
    m_button->setObjectName(QStringLiteral("signupButton"));
    account_ui::styleFilled(m_button);
    connect(m_button, &QPushButton::clicked, this, [this] { submit(); });
    column->addWidget(m_button);
    auto *login = account_ui::textLink(t.loginLink, this);
    login->setObjectName(QStringLiteral("loginLink"));
    // Goes back to the page beneath instead of pushing a new login page.
    connect(login, &QPushButton::clicked, this, [] { routerProvider().pop(); });
    column->addWidget(login, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // restoreDraft must run first: it may replace m_role and m_termsAccepted, and refreshRoleParts
    // paints chips, sections and the terms button from them.
    restoreDraft();
    refreshRoleParts();
}

SignupScreen::~SignupScreen() = default;

void SignupScreen::restoreDraft()
{
    // Registers this screen as the live one and takes the one it replaces; a draft moves over only
    // if that screen still exists and the user is on "/signup".
    QPointer<SignupScreen> previous = std::exchange(liveScreen(), QPointer<SignupScreen>(this));
    if (previous && previous != this && onSignupPath()) {
        setFields(previous->fields());
        // Set directly rather than through selectRole, which would throw away the terms acceptance
        // being carried over.
        m_role = previous->m_role;
        m_termsAccepted = previous->m_termsAccepted;
    }
}

SignupFields SignupScreen::fields() const
{
    return SignupFields{m_name->text(),      m_email->text(),       m_password->text(), m_agentCode->text(),
                        m_bankAccount->text(), m_achDetails->text(), m_taxNumber->text()};
}

void SignupScreen::setFields(const SignupFields &fields)
{
    m_name->setText(fields.name);
    m_email->setText(fields.email);
    m_password->setText(fields.password);
    // Upper-cased to match what the field's upper-case validator gives typed input.
    m_agentCode->setText(fields.agentCode.toUpper());
    m_bankAccount->setText(fields.bankAccountNumber);
    m_achDetails->setText(fields.achDetails);
    m_taxNumber->setText(fields.taxNumber);
}

void SignupScreen::selectRole(PortalRole role)
{
    m_role = role;
    // An acceptance belongs to the role whose terms were viewed, so a new role must view its own.
    m_termsAccepted = false;
    refreshRoleParts();
}

void SignupScreen::refreshRoleParts()
{
    const SignupContent &t = signupTexts();
    if (QPushButton *chip = roleChip(m_role)) {
        chip->setChecked(true);
    }
    // The payout section and agent note appear only for agents; the terms button appears only for
    // other roles, matching signupNeedsTerms.
    const bool agent = m_role == PortalRole::Agent;
    m_payout->setVisible(agent);
    m_agentNote->setVisible(agent);
    m_termsButton->setVisible(!agent);
    if (m_termsAccepted) {
        m_termsButton->setIcon(widgets::materialIcon(QStringLiteral("check_circle"), QColor(theme_colors::success)));
        m_termsButton->setText(account_ui::buttonText(t.termsAccepted));
    } else {
        m_termsButton->setIcon(widgets::materialIcon(QStringLiteral("description"), QColor(theme_colors::brand)));
        m_termsButton->setText(account_ui::buttonText(t.termsButton));
    }
}

void SignupScreen::setBusy(bool busy)
{
    // m_busy is what submit checks to refuse a second run while a call is pending.
    m_busy = busy;
    m_button->setBusy(busy);
}

QCoro::Task<void> SignupScreen::openTerms()
{
    const QString language = localeProvider().languageCode();
    // Captured before the viewer opens, so the acceptance can be matched to the role whose terms
    // were shown.
    const PortalRole role = m_role;
    const QString title = fillPlaceholders(signupTexts().termsViewerTitle, {{QStringLiteral("role"), portalRoleLabel(role, language)}});
    // The string_views below point into these UTF-8 arrays, so the arrays are kept as named locals
    // for the whole call.
    const QByteArray roleName = storedName(role).toUtf8();
    const QByteArray languageName = language.toUtf8();
    const std::span<const TermsSection> sections =
        termsSectionsForRole(std::string_view(roleName.constData(), static_cast<size_t>(roleName.size())),
                             std::string_view(languageName.constData(), static_cast<size_t>(languageName.size())));
    QPointer<SignupScreen> self(this);
    const bool confirmed = co_await TermsViewerScreen::open(this, title, sections);
    // Nothing changes if the screen was deleted, the viewer was not confirmed, or the user picked
    // another role while it was open.
    if (!self || !confirmed || self->m_role != role) {
        co_return;
    }
    m_termsAccepted = true;
    m_error->clearError();
    refreshRoleParts();
}

QCoro::Task<void> SignupScreen::submit()
{
    // Stops a second tap from sending a second account request while one is pending.
    if (m_busy) {
        co_return;
    }
    // Copied rather than referenced, so the texts used after the awaits are the ones chosen at
    // submit time.
    const SignupContent t = signupTexts();
    const SignupFields typed = fields();
    const SignupFieldErrors errors = validateSignup(typed, t);
    // Every field's error is set from the new result, so a field fixed since the last attempt is
    // given no error.
    m_name->setError(errors.name);
    m_email->setError(errors.email);
    m_password->setError(errors.password);
    if (!errors.ok()) {
        co_return;
    }
    // Terms are checked only after the fields pass; for an agent this never gives an error.
    if (const std::optional<QString> termsError = signupTermsError(m_role, m_termsAccepted, t)) {
        m_error->showError(*termsError);
        co_return;
    }
    setBusy(true);
    m_error->clearError();
    const PreparedSignup prepared = prepareSignup(typed, localeProvider().languageCode());
    const PortalRole role = m_role;
    QPointer<SignupScreen> self(this);
    std::optional<QString> failure;
    try {
        // An agent gets only an auth account from the e-mail and password; the remaining details
        // travel on to the contract page.
        if (role == PortalRole::Agent) {
            co_await authRepositoryProvider().createAuthAccount(prepared.email, prepared.password);
        } else {
            co_await authRepositoryProvider().signUp(prepared.agentCode, prepared.displayName, prepared.email,
                                                     prepared.language, prepared.password, role);
        }
    } catch (...) {
        // Any exception becomes text, with generalError as the fallback message.
        failure = authFailureMessage(std::current_exception(), t.generalError);
    }
    // The screen may have been deleted during the call; touching members then would use freed
    // memory.
    if (!self) {
        co_return;
    }
    if (failure) {
        m_error->showError(*failure);
        setBusy(false);
        co_return;
    }
    setBusy(false);
    if (role == PortalRole::Agent) {
        // Replaces the sign-up page and passes the pending agent details, without the password, as
        // the route's argument.
        routerProvider().pushReplacement(QStringLiteral("/agent/contract"),
                                         QVariant::fromValue(pendingAgentSignupFrom(prepared)));
        co_return;
    }
    // The sign-in event may have been handled before the profile existed; the
    // rules now lead on to the new portal.
    routerProvider().refresh();
}

} // namespace lumivra
