/*
 * Shows one teacher class: its roster of joined and pending students and its homework list. It
 * also offers actions to message the class, add a student by code, assign vocabulary, and rename
 * or delete the class. The constructor builds the fixed layout once and subscribes to the
 * students, pending-students and homework providers for this class. Each change clears and
 * rebuilds the roster box or the homework box from the provider's current state. Actions run as
 * coroutines that keep a QPointer to the screen and check it after each await, since the screen
 * may be destroyed while a backend call is pending. After a write, the affected providers are
 * invalidated so the lists reload.
 */
#include "features/teacher/classes/ClassDetailScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/supabase/BackendError.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/forms/UpperCaseTextFormatter.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/ListStates.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/kit/MessageBar.h"
#include "core/widgets/kit/ModalDialog.h"
#include "features/shared/homework/data/HomeworkProviders.h"
#include "features/shared/homework/data/HomeworkRepository.h"
#include "features/teacher/classes/ClassDialogs.h"
#include "features/teacher/classes/content/ClassesContent.h"
#include "features/teacher/classes/data/ClassProviders.h"
#include "features/teacher/classes/data/ClassRepository.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

namespace lumivra {

namespace {

// The table is looked up on each call, so text built later, when lists rebuild or actions run,
// follows the language current at that moment.
const ClassDetailContent &detailTexts()
{
    return localized(classDetailContent(), localeProvider().languageCode());
}

// Percent-encodes text for use as a route query value. For example, "Math & Art" becomes
// "Math%20%26%20Art", so a '&' in a title cannot split the query. The encoded result is ASCII, so
// fromLatin1 loses nothing.
QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Builds a centred, muted, word-wrapped label for a list with no entries. The parent takes
// ownership of it.
QLabel *emptyLine(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(themeStyle(QStringLiteral("color: {muted};")));
    return label;
}

// A white card row with a bold title, a grey line under it and trailing widgets.
QFrame *cardRow(const char *name, const QString &title, const QString &subtitle, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QLatin1String(name));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(theme_space::inset, theme_space::gap, theme_space::gap, theme_space::gap);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme_space::lines);
    auto *heading = new QLabel(title, card);
    heading->setObjectName(QStringLiteral("rowTitle"));
    heading->setWordWrap(true);
    texts->addWidget(heading);
    auto *line = new QLabel(subtitle, card);
    line->setObjectName(QStringLiteral("rowSubtitle"));
    texts->addWidget(line);
    // The text column gets stretch 1 and takes the spare width. Any widget a caller later adds
    // through card->layout(), which is this row, therefore sits at the right edge.
    row->addLayout(texts, 1);
    return card;
}

// A homework card: a tap opens its submissions.
class HomeworkCard final : public QFrame {
public:
    // Keeps its own copy of the homework so the route can be built when the card is released.
    explicit HomeworkCard(Homework homework) : m_homework(std::move(homework)) {}

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The route opens only for a left-button release inside the card. A press that is dragged
        // off the card before release does nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            // For example, id "h1" with title "Week 3" pushes
            // "/teacher/homework/h1?title=Week%203".
            routerProvider().push(QStringLiteral("/teacher/homework/") + m_homework.id + QStringLiteral("?title=")
                                  + encoded(m_homework.title));
        }
    }

private:
    Homework m_homework;
};

// Returns a row layout with no parent. The caller adds it to its column, which then owns it. The
// action link is handed out through button so the caller can connect it, which means button must
// point to a valid variable.
QHBoxLayout *sectionHeader(const QString &title, const QString &action, const char *actionName, QWidget *parent,
                           QPushButton **button)
{
    auto *row = new QHBoxLayout;
    row->addWidget(account_ui::heading(title, parent, 16), 1);
    auto *link = account_ui::textLink(action, parent);
    link->setObjectName(QLatin1String(actionName));
    link->setIcon(widgets::materialIcon(QStringLiteral("add"), QColor(theme_colors::brand), 18));
    row->addWidget(link);
    *button = link;
    return row;
}

// A one-pixel line in the border colour that separates the sections.
QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(themeStyle(QStringLiteral("background: {border};")));
    return line;
}

} // namespace

ClassDetailScreen::ClassDetailScreen(QString classId, QString name, QWidget *parent)
    : QWidget(parent), m_classId(std::move(classId)), m_name(std::move(name))
{
    setObjectName(QStringLiteral("ClassDetailScreen"));
    // Texts fetched here label the fixed widgets only once. Only the roster, homework and action
    // messages read the texts again later.
    const ClassDetailContent &t = detailTexts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // appBar returns its title label through m_title, which rename() updates after a successful
    // rename.
    QWidget *bar = account_ui::appBar(this, m_name, &m_title);
    auto *menuButton = new QToolButton(bar);
    menuButton->setObjectName(QStringLiteral("classMenu"));
    menuButton->setIcon(widgets::materialIcon(QStringLiteral("more_vert"), QColor(theme_colors::body)));
    menuButton->setIconSize(QSize(24, 24));
    menuButton->setAutoRaise(true);
    // InstantPopup opens the menu on press. The style sheet below hides the menu arrow so only the
    // icon shows.
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    auto *menu = new QMenu(menuButton);
    // Both actions use the screen as their context, so their connections end when the screen is
    // destroyed. The coroutine tasks they start are not awaited.
    menu->addAction(t.renameClass, this, [this] { rename(); })->setObjectName(QStringLiteral("renameClass"));
    menu->addAction(t.deleteClass, this, [this] { deleteClass(); })->setObjectName(QStringLiteral("deleteClass"));
    menuButton->setMenu(menu);
    bar->layout()->addWidget(menuButton);
    layout->addWidget(bar);
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 720);
    column->setSpacing(theme_space::block);

    m_message = new QPushButton(account_ui::buttonText(t.messageClass), this);
    m_message->setObjectName(QStringLiteral("messageClass"));
    m_message->setIcon(widgets::materialIcon(QStringLiteral("chat_bubble_outline"), QColor(theme_colors::brand), 20));
    m_message->setMinimumHeight(44);
    account_ui::styleOutlined(m_message);
    connect(m_message, &QPushButton::clicked, this, [this] { messageClass(); });
    column->addWidget(m_message);

    auto *codeRow = new QHBoxLayout;
    codeRow->setSpacing(theme_space::gap);
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("studentCode"));
    m_code->setPlaceholderText(t.codeField);
    m_code->setMinimumHeight(40);
    m_code->setValidator(new widgets::UpperCaseTextFormatter(m_code));
    codeRow->addWidget(m_code, 1);
    m_add = new widgets::BusyButton(account_ui::buttonText(t.add), this);
    m_add->setObjectName(QStringLiteral("addStudent"));
    m_add->setMinimumHeight(40);
    account_ui::styleFilled(m_add);
    codeRow->addWidget(m_add);
    column->addLayout(codeRow);
    // The Add button and Enter both call addStudent, whose m_adding flag ignores a second call
    // while one is still pending.
    connect(m_add, &QPushButton::clicked, this, [this] { addStudent(); });
    connect(m_code, &QLineEdit::returnPressed, this, [this] { addStudent(); });
    m_addError = new widgets::ErrorLine(this);
    m_addError->setObjectName(QStringLiteral("addStudentError"));
    column->addWidget(m_addError);

    // One style sheet for all cards of a list: one per card costs a style pass each.
    const QString cards = themeStyle(QStringLiteral(
        "#studentCard, #pendingStudentCard, #homeworkCard { background: {white}; border: 1px solid {border}; "
        "border-radius: %1; } #rowTitle { font-weight: 700; color: {heading}; } #rowSubtitle, #homeworkDue "
        "{ color: {muted}; }")).arg(cssPx(theme_radius::card));
    // The shared card sheet goes on the roster container, and each card row below matches it by
    // object name.
    auto *roster = new QWidget(this);
    roster->setObjectName(QStringLiteral("roster"));
    roster->setStyleSheet(cards);
    m_roster = new QVBoxLayout(roster);
    m_roster->setContentsMargins(0, 0, 0, 0);
    m_roster->setSpacing(theme_space::gap);
    column->addWidget(roster);

    column->addWidget(divider(this));
    // sectionHeader fills this pointer before connect runs. Starting it as nullptr keeps it
    // defined until then.
    QPushButton *addHomework = nullptr;
    column->addLayout(sectionHeader(t.homework, t.add, "addHomework", this, &addHomework));
    // The class id goes to the assign form so a new homework starts out for this class.
    connect(addHomework, &QPushButton::clicked, this, [this] {
        routerProvider().push(QStringLiteral("/teacher/homework/assign"),
                              QVariantMap{{QStringLiteral("classId"), m_classId}});
    });
    auto *homework = new QWidget(this);
    homework->setObjectName(QStringLiteral("classHomework"));
    homework->setStyleSheet(cards);
    m_homework = new QVBoxLayout(homework);
    m_homework->setContentsMargins(0, 0, 0, 0);
    m_homework->setSpacing(theme_space::gap);
    column->addWidget(homework);

    column->addWidget(divider(this));
    QPushButton *assignWord = nullptr;
    column->addLayout(sectionHeader(t.vocab, t.assignWord, "assignVocab", this, &assignWord));
    connect(assignWord, &QPushButton::clicked, this, [this] { assignVocab(); });
    QLabel *hint = account_ui::note(t.vocabHint, this);
    hint->setWordWrap(true);
    column->addWidget(hint);
    column->addStretch(1);

    // Both roster providers trigger showRoster, because the roster draws only when both of them
    // have finished loading.
    connect(&classStudentsProvider(m_classId), &Notifier::changed, this, &ClassDetailScreen::showRoster);
    connect(&pendingClassStudentsProvider(m_classId), &Notifier::changed, this, &ClassDetailScreen::showRoster);
    connect(&classHomeworkProvider(m_classId), &Notifier::changed, this, &ClassDetailScreen::showHomework);
    // Draws the first time from whatever state the providers hold right now, which may still be
    // loading.
    showRoster();
    showHomework();
}

void ClassDetailScreen::showRoster()
{
    // Old widgets are removed first, so every call rebuilds the list from scratch and cards never
    // pile up.
    widgets::clearLayout(m_roster);
    const ClassDetailContent &t = detailTexts();
    const AsyncValue<QList<ClassStudent>> &state = classStudentsProvider(m_classId).value();
    const AsyncValue<QList<PendingClassStudent>> &pending = pendingClassStudentsProvider(m_classId).value();
    // The roster is laid out once, with the students still to answer.
    if (state.isLoading() || pending.isLoading()) {
        // A single busy bar is shown while either provider is still loading.
        m_roster->addWidget(widgets::busyBar(QStringLiteral("rosterLoading"), this));
        return;
    }
    // Only a failure of the joined list is shown. If the pending list fails, anyPending is false
    // and the joined students still appear.
    if (state.hasError()) {
        m_roster->addWidget(widgets::failureLine(t.rosterFailed + state.errorMessage(), QStringLiteral("rosterError"), this));
        return;
    }
    // For example, 0 joined and 2 pending students is not treated as empty: two waiting cards are
    // shown.
    const bool anyPending = pending.hasData() && !pending.data().isEmpty();
    if (state.data().isEmpty() && !anyPending) {
        m_roster->addWidget(emptyLine(t.rosterEmpty, "rosterEmpty", this));
        return;
    }
    // One icon is built and shared by every remove button in the list.
    const QIcon removeIcon =
        widgets::materialIcon(QStringLiteral("remove_circle_outline"), QColor(theme_colors::danger), 24);
    for (const ClassStudent &student : state.data()) {
        QFrame *card = cardRow("studentCard", student.displayName,
                               fillPlaceholders(t.codeLine, {{QStringLiteral("code"), student.uniqueCode}}), this);
        auto *remove = new QToolButton(card);
        remove->setObjectName(QStringLiteral("removeStudent"));
        remove->setAutoRaise(true);
        remove->setCursor(Qt::PointingHandCursor);
        remove->setIcon(removeIcon);
        remove->setIconSize(QSize(24, 24));
        // The id is copied into the lambda so it does not depend on the student reference into a
        // list that a reload may replace.
        const QString id = student.id;
        // The student is removed at once, with no confirmation dialog.
        connect(remove, &QToolButton::clicked, this, [this, id] { removeStudent(id); });
        card->layout()->addWidget(remove);
        m_roster->addWidget(card);
    }
    if (anyPending) {
        // Pending cards get no remove button and show the waiting text as their subtitle.
        for (const PendingClassStudent &student : pending.data()) {
            m_roster->addWidget(cardRow("pendingStudentCard", student.displayName, t.waiting, this));
        }
    }
}

void ClassDetailScreen::showHomework()
{
    // Like the roster, the homework list is cleared and rebuilt on every provider change.
    widgets::clearLayout(m_homework);
    const ClassDetailContent &t = detailTexts();
    const AsyncValue<QList<Homework>> &state = classHomeworkProvider(m_classId).value();
    if (state.isLoading()) {
        m_homework->addWidget(widgets::busyBar(QStringLiteral("homeworkLoading"), this));
        return;
    }
    if (state.hasError()) {
        m_homework->addWidget(widgets::failureLine(t.homeworkFailed + state.errorMessage(), QStringLiteral("homeworkError"), this));
        return;
    }
    // Reached only after loading and errors are ruled out, so an empty list here is a real empty
    // result.
    if (state.data().isEmpty()) {
        m_homework->addWidget(emptyLine(t.homeworkEmpty, "homeworkEmpty", this));
        return;
    }
    const QIcon moreIcon = widgets::materialIcon(QStringLiteral("more_vert"), QColor(theme_colors::body));
    for (const Homework &homework : state.data()) {
        // Built by hand instead of with cardRow, because the card must be a HomeworkCard to react
        // to taps. It uses the same margins and text layout as cardRow.
        auto *card = new HomeworkCard(homework);
        card->setObjectName(QStringLiteral("homeworkCard"));
        card->setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(theme_space::inset, theme_space::gap, theme_space::gap, theme_space::gap);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(theme_space::lines);
        auto *title = new QLabel(homework.title, card);
        title->setObjectName(QStringLiteral("rowTitle"));
        title->setWordWrap(true);
        texts->addWidget(title);
        // A homework with a due date shows it in year-month-day form through the date placeholder.
        // A homework without one shows noDueDate.
        const QString due = homework.dueDate
                                ? fillPlaceholders(t.dueOn, {{QStringLiteral("date"),
                                                              homework.dueDate->toString(QStringLiteral("yyyy-MM-dd"))}})
                                : t.noDueDate;
        auto *dueLine = new QLabel(due, card);
        dueLine->setObjectName(QStringLiteral("homeworkDue"));
        texts->addWidget(dueLine);
        row->addLayout(texts, 1);
        auto *more = new QToolButton(card);
        more->setObjectName(QStringLiteral("homeworkMenu"));
        more->setAutoRaise(true);
        more->setIcon(moreIcon);
        more->setIconSize(QSize(22, 22));
        // The menu is made when opened: a class page may list many homework.
        connect(more, &QToolButton::clicked, this, [this, more, homework] {
            // The texts are read when the menu opens, so its labels follow the current language.
            const ClassDetailContent &texts = detailTexts();
            // WA_DeleteOnClose frees the menu when it closes, so opening it repeatedly does not
            // leave menus behind.
            auto *menu = new QMenu(this);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            // Edit reopens the assign form with this homework as "existing" instead of a class id.
            menu->addAction(texts.edit, this, [homework] {
                routerProvider().push(QStringLiteral("/teacher/homework/assign"),
                                      QVariantMap{{QStringLiteral("existing"), QVariant::fromValue(homework)}});
            });
            menu->addAction(texts.deleteAction, this, [this, homework] { deleteHomework(homework); });
            // The menu pops up just below the button's bottom-left corner.
            menu->popup(more->mapToGlobal(QPoint(0, more->height())));
        });
        row->addWidget(more);
        m_homework->addWidget(card);
    }
}

void ClassDetailScreen::reloadRoster()
{
    // Both roster providers and the teacher's class list are invalidated, so each of them reloads
    // from the backend.
    classStudentsProvider(m_classId).invalidate();
    pendingClassStudentsProvider(m_classId).invalidate();
    teacherClassesProvider().invalidate();
}

QCoro::Task<void> ClassDetailScreen::addStudent()
{
    // The code is trimmed first. An empty code, or a call while an add is still pending, does
    // nothing.
    const QString code = m_code->text().trimmed();
    if (m_adding || code.isEmpty()) {
        co_return;
    }
    // The class id is copied into the coroutine frame so it can be passed to the call without
    // depending on the screen.
    const QString classId = m_classId;
    m_adding = true;
    m_add->setBusy(true);
    m_addError->clearError();
    QPointer<ClassDetailScreen> self(this);
    std::optional<AddStudentOutcome> outcome;
    QString failure;
    try {
        // If the call throws, outcome stays empty and failure holds the error text.
        outcome = co_await classRepositoryProvider().addStudentByCode(classId, code);
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    // If the screen was destroyed during the await, the coroutine returns before touching any
    // member.
    if (!self) {
        co_return;
    }
    m_adding = false;
    m_add->setBusy(false);
    const ClassDetailContent &t = detailTexts();
    if (!outcome) {
        // If the call gives no outcome without throwing, failure is empty and the not-found text
        // is shown. A thrown error shows its own message.
        m_addError->showError(failure.isEmpty() ? t.notFound : failure);
        co_return;
    }
    // The code field is cleared only on success, so a mistyped code stays in place to be
    // corrected.
    m_code->clear();
    reloadRoster();
    // A pending outcome picks the asked text and a direct join picks the added text. Both fill in
    // the student's name.
    widgets::MessageBar::show(this, fillPlaceholders(outcome->pending ? t.asked : t.added,
                                                     {{QStringLiteral("name"), outcome->displayName}}));
}

QCoro::Task<void> ClassDetailScreen::removeStudent(QString studentId)
{
    const QString classId = m_classId;
    QPointer<ClassDetailScreen> self(this);
    // Any failure is swallowed. The roster reloads either way as long as the screen still exists.
    try {
        co_await classRepositoryProvider().removeStudent(classId, studentId);
    } catch (...) {
        // Silent: the roster stays as it was.
    }
    if (self) {
        reloadRoster();
    }
}

QCoro::Task<void> ClassDetailScreen::messageClass()
{
    const ClassDetailContent &t = detailTexts();
    const AsyncValue<QList<ClassStudent>> &roster = classStudentsProvider(m_classId).value();
    // Only joined students are messaged. Pending students are left out, and a roster that is
    // loading or failed yields no ids.
    QStringList ids;
    if (roster.hasData()) {
        for (const ClassStudent &student : roster.data()) {
            ids.append(student.id);
        }
    }
    if (ids.isEmpty()) {
        widgets::MessageBar::show(this, t.addStudentsFirst);
        co_return;
    }
    const QString classId = m_classId;
    // The name is copied before the await because it is used for the route after the call returns.
    const QString name = m_name;
    QPointer<ClassDetailScreen> self(this);
    QString conversation;
    QString failure;
    try {
        conversation = co_await classRepositoryProvider().openClassChat(classId, name, ids);
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    if (!self) {
        co_return;
    }
    // An empty conversation id covers both a thrown error and an empty reply. In the empty-reply
    // case failure is empty, so only the chatFailed prefix is shown.
    if (conversation.isEmpty()) {
        widgets::MessageBar::show(this, t.chatFailed + failure);
        co_return;
    }
    routerProvider().push(QStringLiteral("/messaging/") + conversation + QStringLiteral("?title=") + encoded(name));
}

QCoro::Task<void> ClassDetailScreen::rename()
{
    const ClassDetailContent &t = detailTexts();
    QPointer<ClassDetailScreen> self(this);
    // The dialog starts with the current name. If it returns no name, nothing happens.
    const std::optional<QString> name = co_await askForClassName(this, t.renameClass, m_name, t.save);
    // A name that is empty or unchanged skips the backend call.
    if (!self || !name || name->isEmpty() || *name == m_name) {
        co_return;
    }
    const QString classId = m_classId;
    bool renamed = false;
    try {
        co_await classRepositoryProvider().renameClass(classId, *name);
        renamed = true;
    } catch (...) {
        // Silent: the title keeps the old name.
    }
    if (!self) {
        co_return;
    }
    // The class list is invalidated even when the rename fails, so it reloads from the backend.
    teacherClassesProvider().invalidate();
    if (renamed) {
        // The local name and the bar title change only after a successful rename.
        m_name = *name;
        m_title->setText(m_name);
    }
}

QCoro::Task<void> ClassDetailScreen::deleteClass()
{
    const ClassDetailContent &t = detailTexts();
    QPointer<ClassDetailScreen> self(this);
    const QString title = fillPlaceholders(t.deleteClassTitle, {{QStringLiteral("name"), m_name}});
    const QStringList buttons{t.cancel, t.deleteAction};
    // The buttons are {cancel, delete}, so answer 1 means delete and any other value leaves the
    // class alone.
    const int answer = co_await widgets::showModalDialog(this, title, t.deleteClassBody, buttons);
    if (!self || answer != 1) {
        co_return;
    }
    const QString classId = m_classId;
    bool deleted = false;
    try {
        co_await classRepositoryProvider().deleteClass(classId);
        deleted = true;
    } catch (...) {
        // Silent: the class stays.
    }
    if (!self) {
        co_return;
    }
    // Both lists are invalidated whatever the outcome. The screen is left only when the delete
    // succeeded, so a failure keeps the user on the class page.
    teacherClassesProvider().invalidate();
    teacherHomeworkProvider().invalidate();
    if (deleted) {
        routerProvider().pop();
    }
}

QCoro::Task<void> ClassDetailScreen::deleteHomework(Homework homework)
{
    const ClassDetailContent &t = detailTexts();
    QPointer<ClassDetailScreen> self(this);
    const QString title = fillPlaceholders(t.deleteHomeworkTitle, {{QStringLiteral("title"), homework.title}});
    const QStringList buttons{t.cancel, t.deleteAction};
    // Index 1 in {cancel, delete} confirms the delete, as in deleteClass.
    const int answer = co_await widgets::showModalDialog(this, title, t.deleteHomeworkBody, buttons);
    if (!self || answer != 1) {
        co_return;
    }
    try {
        co_await homeworkRepositoryProvider().deleteHomework(homework.id);
    } catch (...) {
        // Silent: the list stays as it was.
    }
    // A homework with an empty classId falls back to this class's provider when choosing the list
    // to reload.
    classHomeworkProvider(homework.classId.isEmpty() ? m_classId : homework.classId).invalidate();
    teacherHomeworkProvider().invalidate();
}

QCoro::Task<void> ClassDetailScreen::assignVocab()
{
    const ClassDetailContent &t = detailTexts();
    const AsyncValue<QList<ClassStudent>> &roster = classStudentsProvider(m_classId).value();
    // A roster that is loading, failed or empty gives the same add-students-first message, because
    // the dialog needs students to assign to.
    if (!roster.hasData() || roster.data().isEmpty()) {
        widgets::MessageBar::show(this, t.addStudentsFirst);
        co_return;
    }
    const std::optional<QString> userId = currentUserIdProvider().value();
    // With no signed-in user there is no assigner id, so the action ends without a message.
    if (!userId) {
        co_return;
    }
    QPointer<ClassDetailScreen> self(this);
    QPointer<AssignVocabDialog> dialog = new AssignVocabDialog(roster.data(), *userId, this);
    dialog->open();
    // Waits for the dialog's finished signal and takes its result code.
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    // The choice is read before deleteLater. If the dialog is already gone, toClass stays false.
    const bool toClass = dialog && dialog->assignedToClass();
    if (dialog) {
        // deleteLater defers the deletion to the event loop instead of deleting the dialog right
        // away.
        dialog->deleteLater();
    }
    // Only an accepted dialog on a screen that still exists shows the confirmation. The message
    // names the class or a student depending on where the word went.
    if (!self || result != QDialog::Accepted) {
        co_return;
    }
    widgets::MessageBar::show(this, toClass ? t.assignedToClass : t.assignedToStudent);
}

} // namespace lumivra
