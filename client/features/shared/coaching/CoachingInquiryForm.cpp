/*
 * Builds the free-hour request form as two pages in one stacked layout. Page 0 holds the inputs,
 * the error line and the send button; page 1 holds the thanks text and an OK button that emits
 * finished. For a signed-in user outside a test run, the name and e-mail come from the current
 * profile and the auth user. A parent also gets a child combo box, which is refilled from the
 * children provider whenever that provider changes. send() reads the fields into a
 * CoachingInquiry, checks name and e-mail, submits it through the repository, and then shows
 * either the failure text or page 1.
 */
#include "features/shared/coaching/CoachingInquiryForm.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/supabase/BackendError.h"
#include "core/supabase/Supabase.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "features/parent/children/ParentChildrenProvider.h"
#include "features/shared/coaching/content/CoachingContent.h"
#include "features/shared/coaching/data/CoachingRepository.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace lumivra {

namespace {

// Looked up on each call, so the texts follow the language active at that moment; the constructor
// and send() each fetch them again.
const CoachingInquiryContent &coachingInquiryTexts() { return localized(coachingInquiryContent(), localeProvider().languageCode()); }

// A small wrapped caption placed above each input; themeStyle fills the {secondary} placeholder.
QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(themeStyle(QStringLiteral("color: {secondary}; font-size: 13px;")));
    return label;
}

// The object name lets the field be found by name, and the 38 px minimum height keeps all
// single-line inputs the same size.
QLineEdit *lineField(const QString &name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMinimumHeight(38);
    return field;
}

} // namespace

CoachingInquiryForm::CoachingInquiryForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CoachingInquiryForm"));
    const CoachingInquiryContent &t = coachingInquiryTexts();
    // Created first so both pages share one stack; index 0 is the form and index 1 the thanks
    // page, and both thanksShown and send depend on that order.
    m_pages = new QStackedLayout(this);

    auto *form = new QWidget(this);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(theme_space::tight, theme_space::tight, theme_space::tight, theme_space::tight);
    column->setSpacing(theme_space::small);
    column->addWidget(account_ui::heading(t.title, form, 16));
    column->addWidget(fieldLabel(t.nameLabel, form));
    m_name = lineField(QStringLiteral("InquiryName"), form);
    column->addWidget(m_name);
    column->addWidget(fieldLabel(t.emailLabel, form));
    m_email = lineField(QStringLiteral("InquiryEmail"), form);
    // Input-method hints only steer on-screen keyboards; nothing here checks the address format.
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    column->addWidget(m_email);
    column->addWidget(fieldLabel(t.phoneLabel, form));
    m_phone = lineField(QStringLiteral("InquiryPhone"), form);
    m_phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    column->addWidget(m_phone);

    const auto &profile = currentProfileProvider().value();
    // All three conditions must hold: a test run always counts as signed out, and the profile
    // needs both loaded data and a present value before data() is dereferenced below.
    const bool signedIn = !testRunActiveProvider().value() && profile.hasData() && profile.data().has_value();
    if (signedIn) {
        m_name->setText(profile.data()->displayName);
        // The e-mail comes from the auth user, not the profile; with no current user the field
        // stays empty.
        if (const auto user = supabase().auth().currentUser()) {
            m_email->setText(user->email);
        }
    }
    // Only parents get m_child; for everyone else it stays nullptr, which send() checks before
    // reading it.
    if (signedIn && profile.data()->role == PortalRole::Parent) {
        column->addWidget(fieldLabel(t.whichChild, form));
        m_child = new QComboBox(form);
        m_child->setObjectName(QStringLiteral("InquiryChild"));
        m_child->setMinimumHeight(36);
        column->addWidget(m_child);
        // Connected before the first fill so that later loads of the children list repopulate the
        // box; the connection ends when this form is destroyed.
        connect(&parentChildrenProvider(), &Notifier::changed, this, &CoachingInquiryForm::showChildren);
        showChildren();
    }
    column->addWidget(fieldLabel(t.messageLabel, form));
    m_message = new QPlainTextEdit(form);
    m_message->setObjectName(QStringLiteral("InquiryMessage"));
    m_message->setPlaceholderText(t.messageHint);
    // Room for three text lines plus 16 px for frame and margins; with a 17 px line spacing that
    // is 3 × 17 + 16 = 67 px.
    m_message->setFixedHeight(m_message->fontMetrics().lineSpacing() * 3 + 16);
    column->addWidget(m_message);
    m_failure = new widgets::ErrorLine(form);
    column->addWidget(m_failure);
    m_send = new widgets::BusyButton(account_ui::buttonText(t.send), form);
    m_send->setObjectName(QStringLiteral("InquirySend"));
    account_ui::styleFilled(m_send, cssColor(theme_colors::brand));
    column->addWidget(m_send);
    // The lambda discards the returned task; send() runs until its first suspension and then
    // continues on its own.
    connect(m_send, &QPushButton::clicked, this, [this] { send(); });
    m_pages->addWidget(form);

    auto *thanks = new QWidget(this);
    thanks->setObjectName(QStringLiteral("InquiryThanks"));
    auto *thanksColumn = new QVBoxLayout(thanks);
    thanksColumn->setContentsMargins(theme_space::tight, theme_space::page, theme_space::tight, theme_space::gap);
    auto *thanksText = new QLabel(t.thanks, thanks);
    thanksText->setWordWrap(true);
    thanksText->setAlignment(Qt::AlignCenter);
    thanksText->setStyleSheet(themeStyle(QStringLiteral("color: {heading}; font-size: 16px; font-weight: 600;")));
    thanksColumn->addWidget(thanksText);
    auto *ok = new QPushButton(account_ui::buttonText(t.ok), thanks);
    ok->setObjectName(QStringLiteral("InquiryOk"));
    account_ui::styleFilled(ok, cssColor(theme_colors::brand));
    // finished carries no data; showCoachingInquiryForm closes the hosting sheet on it.
    connect(ok, &QPushButton::clicked, this, &CoachingInquiryForm::finished);
    thanksColumn->addWidget(ok);
    thanksColumn->addStretch(1);
    m_pages->addWidget(thanks);
}

// Index 1 is the thanks page, added last in the constructor.
bool CoachingInquiryForm::thanksShown() const { return m_pages->currentIndex() == 1; }

// Rebuilds the combo box while keeping the current choice: the selected id is read before clear(),
// a blank first entry stands for "no child", and the old id is looked up again. While the provider
// has no data, the box is left empty and disabled.
void CoachingInquiryForm::showChildren()
{
    const auto &state = parentChildrenProvider().value();
    const QString kept = m_child->currentData().toString();
    m_child->clear();
    m_child->setEnabled(state.hasData());
    if (!state.hasData()) {
        return;
    }
    // Empty text and empty data; send() treats an empty id as no child chosen.
    m_child->addItem(QString(), QString());
    for (const ParentChild &child : state.data()) {
        m_child->addItem(child.displayName, child.id);
    }
    // If the kept id now sits at row 2, it stays selected; if that child is gone, findData returns
    // -1 and std::max turns it into 0, the blank row.
    m_child->setCurrentIndex(std::max(0, m_child->findData(kept)));
}

QCoro::Task<void> CoachingInquiryForm::send()
{
    // Guarded by m_sending, so a second click while a request is in flight returns at once.
    if (m_sending) {
        co_return;
    }
    const CoachingInquiryContent &t = coachingInquiryTexts();
    CoachingInquiry inquiry{.name = m_name->text(),
                            .email = m_email->text(),
                            .phone = m_phone->text(),
                            .message = m_message->toPlainText(),
                            .childId = std::nullopt};
    // An empty id comes from the blank entry and leaves childId unset.
    if (m_child != nullptr && !m_child->currentData().toString().isEmpty()) {
        inquiry.childId = m_child->currentData().toString();
    }
    // Checked before any busy state is set, so a missing name or e-mail only shows the message and
    // leaves the button usable.
    if (!inquiry.hasNameAndEmail()) {
        m_failure->showError(t.nameEmailRequired);
        co_return;
    }
    m_sending = true;
    m_failure->clearError();
    m_send->setBusy(true);
    // The form may be destroyed while the request is awaited, for example when its sheet closes;
    // self is checked before any member is touched afterwards.
    QPointer<CoachingInquiryForm> self(this);
    std::optional<QString> failure;
    // Any std::exception from the submission becomes the shown text through errorMessage; other
    // exception types propagate out of the task.
    try {
        co_await coachingRepositoryProvider().submitInquiry(inquiry);
    } catch (const std::exception &error) {
        failure = errorMessage(error);
    }
    if (!self) {
        co_return;
    }
    // Reset only after a destroyed form has been ruled out, and before the result is shown, so the
    // user can retry after a failure.
    m_sending = false;
    m_send->setBusy(false);
    if (failure) {
        // sendFailed is a prefix joined directly to the error text; no separator is added here.
        m_failure->showError(coachingInquiryTexts().sendFailed + *failure);
        co_return;
    }
    // On success the view switches to the thanks page; the input fields keep their values.
    m_pages->setCurrentIndex(1);
}

} // namespace lumivra
