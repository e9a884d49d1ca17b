/*
 * Builds the school's roster screen for one role: a link-or-create form on top, with member and
 * pending-request cards below. The constructor wires the form's signals to addMember and
 * createMember, and ties refreshList to the changed signal of both roster providers. On success,
 * addMember, createMember and removeMember invalidate those providers and do not edit the list
 * themselves, so the list is rebuilt from the providers' state. Each coroutine keeps a QPointer to
 * the screen across its await, so nothing is touched if the screen was destroyed meanwhile.
 */
#include "features/school/members/ManageMembersScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/supabase/FailureText.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/FormField.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/kit/MessageBar.h"
#include "features/school/members/content/ManageMembersContent.h"
#include "features/school/members/data/SchoolMembersProvider.h"
#include "features/school/members/data/SchoolMembersRepository.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Height handed to LinkOrCreateForm for its form area.
constexpr int kFormAreaHeight = 400;
// createMember rejects shorter passwords before sending anything. A 7-character password shows
// createInvalid, and the busy state is never set.
constexpr int kMinimumPasswordLength = 8;

// Reads the language code on every call, so each build picks the texts of the language current at
// that moment.
const ManageMembersContent &membersTexts() { return localized(manageMembersContent(), localeProvider().languageCode()); }

// The object name scopes the stylesheet, so %1 matches only this frame and %2 becomes the card
// radius in px. Its labels are made transparent and borderless so they do not draw the frame's
// border again.
QFrame *rosterCard(const QString &name, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(name);
    card->setStyleSheet(themeStyle(QStringLiteral("QFrame#%1 { background: {white}; border-radius: %2;"
                                                  " border: 1px solid {border}; }"
                                                  "QFrame#%1 QLabel { background: transparent; border: none; }")
                                       .arg(name, cssPx(theme_radius::card))));
    return card;
}

} // namespace

ManageMembersScreen::ManageMembersScreen(PortalRole role, QWidget *parent) : QWidget(parent), m_role(role)
{
    setObjectName(QStringLiteral("ManageMembersScreen"));
    const ManageMembersContent &content = membersTexts();
    const ManageMembersRoleTexts &roleTexts = content.forRole(role);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, roleTexts.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 560);

    // Schools cannot create parent accounts: the link form alone.
    m_form = new LinkOrCreateForm({content.linkTab, content.createTab, roleTexts.linkIntro, roleTexts.codeLabel,
                                   roleTexts.addButton, roleTexts.createIntro, content.nameLabel, content.emailLabel,
                                   content.passwordLabel, content.createButton},
                                  role == PortalRole::Parent ? LinkOrCreateForm::Forms::LinkOnly
                                                             : LinkOrCreateForm::Forms::LinkAndCreate,
                                  kFormAreaHeight, this);
    // The returned tasks are not awaited here. Each coroutine checks its own QPointer after the
    // await instead.
    connect(m_form, &LinkOrCreateForm::linkRequested, this, [this] { addMember(); });
    connect(m_form, &LinkOrCreateForm::createRequested, this, [this] { createMember(); });
    column->addWidget(m_form);

    account_ui::listHeading(column, roleTexts.listHeading, this)->setObjectName(QStringLiteral("rosterHeading"));
    auto *list = new QWidget(this);
    list->setObjectName(QStringLiteral("roster"));
    m_list = new QVBoxLayout(list);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(theme_space::list);
    column->addWidget(list);
    column->addStretch(1);

    // A change in either provider rebuilds the whole list, keeping members and pending requests in
    // step.
    connect(&schoolMembersProvider(role), &Notifier::changed, this, &ManageMembersScreen::refreshList);
    connect(&pendingSchoolMembersProvider(role), &Notifier::changed, this, &ManageMembersScreen::refreshList);
    // The first build shows whatever the providers hold now, which may still be Loading.
    refreshList();
}

QCoro::Task<void> ManageMembersScreen::addMember()
{
    // The signed-in user's id is passed as the school id. A click while busy, with nobody signed
    // in, or with a blank code does nothing and shows no message.
    const std::optional<QString> userId = currentUserIdProvider().value();
    const QString code = codeField()->text().trimmed();
    if (m_form->isBusy() || !userId || code.isEmpty()) {
        co_return;
    }
    // The texts and role are copied before the await. They are still needed to build the failure
    // text even if the screen has been destroyed by then.
    const ManageMembersContent content = membersTexts();
    const PortalRole role = m_role;
    m_form->setBusy(true);
    // Clears an earlier failure line before the new attempt.
    m_form->showError(QString());
    // After the await, a null self means the screen is gone and no member may be used.
    QPointer<ManageMembersScreen> self(this);
    std::optional<QString> failure;
    MemberLinkOutcome outcome;
    try {
        outcome = co_await schoolMembersRepositoryProvider().linkMember(code, role, *userId);
    } catch (...) {
        // The role's noMatch text is the fall-back when the failure carries no reason of its own.
        failure = failureTextOr(std::current_exception(), content.forRole(role).noMatch);
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        m_form->showError(*failure);
    } else {
        // A code only asks: the person accepts in the app before joining the roster.
        codeField()->setText(QString());
        // Both lists are invalidated because a code either links the person at once or leaves a
        // pending request.
        schoolMembersProvider(role).invalidate();
        pendingSchoolMembersProvider(role).invalidate();
        // The outcome picks the message. A pending answer shows requestSent with {name} replaced
        // by outcome.displayName; an already-linked person shows the role's added text.
        widgets::MessageBar::show(this, outcome.pending ? fillPlaceholders(content.requestSent,
                                                                           {{QStringLiteral("name"), outcome.displayName}})
                                                        : content.forRole(role).added);
    }
    // Reached on success and on failure alike, but skipped when the screen was destroyed during
    // the request.
    m_form->setBusy(false);
}

QCoro::Task<void> ManageMembersScreen::createMember()
{
    const std::optional<QString> userId = currentUserIdProvider().value();
    // A null nameField means the form has no create part, as for parents, so nothing happens then.
    if (m_form->isBusy() || !userId || nameField() == nullptr) {
        co_return;
    }
    const ManageMembersContent content = membersTexts();
    const PortalRole role = m_role;
    // Name and email are trimmed, but the password is taken as typed, so spaces count toward its
    // length.
    const QString name = nameField()->text().trimmed();
    const QString email = emailField()->text().trimmed();
    const QString password = passwordField()->text();
    // Checked locally first. For example, a 5-character password shows createInvalid at once, with
    // no request and no busy state.
    if (name.isEmpty() || email.isEmpty() || password.size() < kMinimumPasswordLength) {
        m_form->showError(content.createInvalid);
        co_return;
    }
    m_form->setBusy(true);
    m_form->showError(QString());
    QPointer<ManageMembersScreen> self(this);
    std::optional<QString> failure;
    try {
        co_await schoolMembersRepositoryProvider().createMember(email, name, password, role, *userId);
    } catch (...) {
        // content.failure is the fall-back when the server gave no reason.
        failure = failureTextOr(std::current_exception(), content.failure);
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        m_form->showError(*failure);
    } else {
        nameField()->setText(QString());
        emailField()->setText(QString());
        passwordField()->setText(QString());
        // Only the member list is invalidated here; unlike addMember, no pending list is
        // refreshed.
        schoolMembersProvider(role).invalidate();
        widgets::MessageBar::show(this, content.forRole(role).created);
    }
    m_form->setBusy(false);
}

// The member is taken by value because refreshList can delete the card that supplied it while the
// await is still running.
QCoro::Task<void> ManageMembersScreen::removeMember(SchoolMember member)
{
    // There is no busy flag or message here: a click with nobody signed in, or a failed delete,
    // changes nothing visible.
    const std::optional<QString> userId = currentUserIdProvider().value();
    if (!userId) {
        co_return;
    }
    const PortalRole role = m_role;
    QPointer<ManageMembersScreen> self(this);
    bool removed = false;
    try {
        co_await schoolMembersRepositoryProvider().removeMember(member.id, *userId);
        removed = true;
    } catch (...) {
        // A failed removal leaves the roster as it was.
    }
    // Invalidated only when the screen still exists and the delete succeeded.
    if (self && removed) {
        schoolMembersProvider(role).invalidate();
    }
}

void ManageMembersScreen::refreshList()
{
    // takeAt hands each layout item to the caller, so it is deleted here. Widgets go through
    // deleteLater so that one whose signal is still being handled is not destroyed under it.
    while (QLayoutItem *item = m_list->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->deleteLater();
        }
        delete item;
    }
    const ManageMembersContent &content = membersTexts();
    // Resets the public state so that showing, listMessage, members and pending always describe
    // the latest build.
    m_listMessage.clear();
    m_members.clear();
    m_pending.clear();
    // Requests show once loaded; a failed load of them just shows none.
    const AsyncValue<QList<PendingMember>> &pending = pendingSchoolMembersProvider(m_role).value();
    if (pending.hasData()) {
        m_pending = pending.data();
    }
    const AsyncValue<QList<SchoolMember>> &state = schoolMembersProvider(m_role).value();
    // While the roster loads, only a spinner shows, even if pending requests are already known,
    // and m_members stays empty.
    if (state.isLoading()) {
        m_showing = Showing::Loading;
        auto *spinner = new QProgressBar(this);
        spinner->setObjectName(QStringLiteral("rosterLoading"));
        // A 0..0 range makes QProgressBar show a busy indicator instead of a percentage.
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setMaximumWidth(160);
        m_list->addWidget(spinner, 0, Qt::AlignHCenter);
        return;
    }
    // An error takes precedence over everything else. Empty needs both lists to be empty, so a
    // roster with no members but one pending request falls through to Members and shows just that
    // pending card.
    if (state.hasError() || (state.data().isEmpty() && m_pending.isEmpty())) {
        m_showing = state.hasError() ? Showing::Failure : Showing::Empty;
        // {error} in loadFailed is replaced by the provider's error message.
        m_listMessage = state.hasError()
                            ? fillPlaceholders(content.loadFailed, {{QStringLiteral("error"), state.errorMessage()}})
                            : content.forRole(m_role).empty;
        auto *note = new QLabel(m_listMessage, this);
        note->setObjectName(QStringLiteral("rosterMessage"));
        note->setWordWrap(true);
        note->setStyleSheet(themeStyle(state.hasError() ? QStringLiteral("color: {danger};")
                                                        : QStringLiteral("color: {muted};")));
        m_list->addWidget(note);
        return;
    }
    // Members come first, then pending requests, each in the order its provider returned them.
    m_showing = Showing::Members;
    m_members = state.data();
    for (const SchoolMember &member : m_members) {
        m_list->addWidget(memberCard(member));
    }
    for (const PendingMember &member : m_pending) {
        m_list->addWidget(pendingCard(member));
    }
}

QWidget *ManageMembersScreen::memberCard(const SchoolMember &member)
{
    QFrame *card = rosterCard(QStringLiteral("memberCard"), this);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(theme_space::inset, theme_space::list, theme_space::list, theme_space::list);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(theme_space::lines);
    auto *name = new QLabel(member.displayName, card);
    name->setObjectName(QStringLiteral("memberName"));
    name->setStyleSheet(QStringLiteral("font-weight: 600;"));
    lines->addWidget(name);
    auto *code = new QLabel(
        fillPlaceholders(membersTexts().codeLine, {{QStringLiteral("code"), member.uniqueCode}}), card);
    code->setObjectName(QStringLiteral("memberCode"));
    code->setStyleSheet(themeStyle(QStringLiteral("color: {muted}; font-size: 12px;")));
    lines->addWidget(code);
    row->addLayout(lines, 1);
    auto *remove = new QToolButton(card);
    remove->setObjectName(QStringLiteral("removeMember"));
    remove->setIcon(widgets::materialIcon(QStringLiteral("delete"), QColor(theme_colors::danger), 24));
    remove->setIconSize(QSize(24, 24));
    remove->setAutoRaise(true);
    remove->setCursor(Qt::PointingHandCursor);
    // The member is captured by value, so the button keeps its data after the next refresh clears
    // m_members.
    connect(remove, &QToolButton::clicked, this, [this, member] { removeMember(member); });
    row->addWidget(remove);
    return card;
}

// Unlike memberCard, this card has no button; it only shows the name above the waiting note.
QWidget *ManageMembersScreen::pendingCard(const PendingMember &member)
{
    QFrame *card = rosterCard(QStringLiteral("pendingMemberCard"), this);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(theme_space::inset, theme_space::list, theme_space::list, theme_space::list);
    auto *icon = new QLabel(card);
    // Drawn at the widget's device pixel ratio so the icon stays sharp on high-density screens.
    icon->setPixmap(widgets::materialPixmap(QStringLiteral("schedule"), QColor(theme_colors::faint), 24,
                                            devicePixelRatioF()));
    row->addWidget(icon);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(theme_space::lines);
    auto *name = new QLabel(member.displayName, card);
    name->setObjectName(QStringLiteral("pendingMemberName"));
    name->setStyleSheet(themeStyle(QStringLiteral("font-weight: 600; color: {secondary};")));
    lines->addWidget(name);
    auto *waiting = new QLabel(membersTexts().waiting, card);
    waiting->setWordWrap(true);
    waiting->setStyleSheet(themeStyle(QStringLiteral("color: {attentionIcon}; font-size: 12px;")));
    lines->addWidget(waiting);
    row->addLayout(lines, 1);
    return card;
}

} // namespace lumivra
