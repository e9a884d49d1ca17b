/*
 * Shows one belief's reasons grouped by type and lets the student delete reasons or add new ones.
 * The screen rebuilds its sections whenever the reasons provider for this belief emits changed.
 * The view shows a loading bar, an error line, or one section per reason type, with a delete
 * button on each reason and an add button per section. Deleting and adding go through the
 * repository. Both then invalidate the reasons provider and the belief list, so the sections
 * rebuild from fresh data. Adding also awards XP, and failures of either are kept silent.
 */
#include "features/student/beliefs/BeliefDetailScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/account/AccountUi.h"
#include "features/shared/lesson_player/LessonColors.h"
#include "features/shared/xp/data/StudentXpAwarder.h"
#include "features/student/beliefs/ReasonIcons.h"
#include "features/student/beliefs/content/BeliefsJournalContent.h"
#include "features/student/beliefs/data/BeliefsProviders.h"
#include "features/student/beliefs/data/BeliefsRepository.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

namespace lumivra {

namespace {

const BeliefDetailScreenContent &beliefDetailTexts()
{
    return localized(beliefDetailScreenContent(), localeProvider().languageCode());
}

// A free function taking copies, so it never depends on the screen still existing after the await.
QCoro::Task<void> deleteReason(QString beliefId, QString reasonId)
{
    try {
        co_await beliefsRepositoryProvider().deleteReason(reasonId);
    } catch (...) {
        // Silent: the reason simply stays in the list.
    }
    // Invalidated even when deleting failed, so the list reloads and shows the reason that stayed.
    beliefReasonsProvider(beliefId).invalidate();
    beliefsProvider().invalidate();
}

} // namespace

BeliefDetailScreen::BeliefDetailScreen(QString beliefId, const QString &title, QWidget *parent)
    : QWidget(parent), m_beliefId(std::move(beliefId))
{
    setObjectName(QStringLiteral("BeliefDetailScreen"));
    const BeliefDetailScreenContent &t = beliefDetailTexts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, title.isEmpty() ? t.title : title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 720, account_ui::OnBackdrop::Bare);
    auto *sections = new QWidget(this);
    m_sections = new QVBoxLayout(sections);
    m_sections->setContentsMargins(0, 0, 0, 0);
    m_sections->setSpacing(theme_space::beside);
    column->addWidget(sections);
    column->addStretch(1);
    // Every later change rebuilds the sections; the call below shows the provider's state right
    // now.
    connect(&beliefReasonsProvider(m_beliefId), &Notifier::changed, this, &BeliefDetailScreen::showReasons);
    showReasons();
}

void BeliefDetailScreen::showReasons()
{
    // Removes every item from the front. Widgets go through deleteLater, so one still handling a
    // click is not freed under it.
    while (QLayoutItem *item = m_sections->takeAt(0)) {
        if (item->widget() != nullptr) {
            item->widget()->deleteLater();
        }
        delete item;
    }
    const BeliefDetailScreenContent &t = beliefDetailTexts();
    const AsyncValue<QList<BeliefReason>> &value = beliefReasonsProvider(m_beliefId).value();
    if (value.isLoading()) {
        auto *busy = new QProgressBar(this);
        busy->setObjectName(QStringLiteral("reasonsLoading"));
        // A range of 0 to 0 makes the bar an indeterminate busy indicator.
        busy->setRange(0, 0);
        busy->setMaximumHeight(4);
        busy->setTextVisible(false);
        m_sections->addWidget(busy);
        return;
    }
    if (value.hasError()) {
        auto *error = new QLabel(fillPlaceholders(t.loadFailed, {{QStringLiteral("error"), value.errorMessage()}}), this);
        error->setObjectName(QStringLiteral("reasonsError"));
        error->setAlignment(Qt::AlignCenter);
        error->setWordWrap(true);
        m_sections->addWidget(error);
        return;
    }
    // Always one section per type, in kReasonTypes order, even when empty. A reason whose type
    // matches no key is not shown.
    for (std::size_t i = 0; i < kReasonTypes.size(); ++i) {
        const QString key = reasonTypeKey(kReasonTypes[i]);
        QList<BeliefReason> ofType;
        for (const BeliefReason &reason : value.data()) {
            if (reason.type == key) {
                ofType.append(reason);
            }
        }
        m_sections->addWidget(section(kReasonTypes[i], t.sectionTitles[i], ofType));
    }
}

QWidget *BeliefDetailScreen::section(ReasonType type, const QString &title, const QList<BeliefReason> &reasons)
{
    const BeliefDetailScreenContent &t = beliefDetailTexts();
    auto *box = new QFrame(this);
    box->setObjectName(QStringLiteral("reasonSection"));
    box->setProperty("reasonType", reasonTypeKey(type));
    box->setStyleSheet(QStringLiteral("#reasonSection { background: %1; border-radius: %3; border: 1px solid %2; }")
                           .arg(lesson_colors::card().name(), lesson_colors::track().name())
                           .arg(cssPx(theme_radius::card)));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(theme_space::inset, theme_space::block, theme_space::inset, theme_space::block);
    auto *header = new QHBoxLayout;
    auto *icon = new QLabel(box);
    icon->setPixmap(widgets::materialPixmap(reasonIconName(type), lesson_colors::heading(), 24, devicePixelRatioF()));
    header->addWidget(icon);
    auto *heading = new QLabel(title, box);
    heading->setWordWrap(true);
    heading->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700; color: %1;").arg(lesson_colors::ink().name()));
    header->addWidget(heading, 1);
    column->addLayout(header);
    if (reasons.isEmpty()) {
        auto *nothing = new QLabel(t.nothingYet, box);
        nothing->setObjectName(QStringLiteral("nothingYet"));
        nothing->setStyleSheet(QStringLiteral("color: %1;").arg(lesson_colors::muted().name()));
        column->addWidget(nothing);
    }
    for (const BeliefReason &reason : reasons) {
        auto *row = new QHBoxLayout;
        auto *body = new QLabel(reason.body, box);
        body->setObjectName(QStringLiteral("reasonBody"));
        body->setWordWrap(true);
        // Student text is shown literally, never read as rich text.
        body->setTextFormat(Qt::PlainText);
        row->addWidget(body, 1);
        auto *remove = new QToolButton(box);
        remove->setObjectName(QStringLiteral("deleteReason"));
        remove->setAutoRaise(true);
        remove->setIcon(widgets::materialIcon(QStringLiteral("close"), lesson_colors::wrong(), 18));
        // Copied by value so the click handler owns its ids and doesn't refer into the reasons
        // list.
        const QString beliefId = m_beliefId;
        const QString reasonId = reason.id;
        // The handler doesn't use the screen, so deleteReason runs to its end even if the screen
        // closes meanwhile.
        connect(remove, &QToolButton::clicked, this, [beliefId, reasonId] { deleteReason(beliefId, reasonId); });
        row->addWidget(remove);
        column->addLayout(row);
    }
    auto *add = new QPushButton(account_ui::buttonText(t.addAnother), box);
    add->setObjectName(QStringLiteral("addAnother"));
    add->setCursor(Qt::PointingHandCursor);
    account_ui::styleOutlined(add);
    // Each section's button opens the dialog for its own type.
    connect(add, &QPushButton::clicked, this, [this, type] { addAnother(type); });
    column->addWidget(add, 0, Qt::AlignLeft);
    return box;
}

QCoro::Task<void> BeliefDetailScreen::addAnother(ReasonType type)
{
    const BeliefDetailScreenContent &t = beliefDetailTexts();
    auto *dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("addReasonDialog"));
    // The enum value indexes sectionTitles, so both must keep the same order.
    dialog->setWindowTitle(t.sectionTitles[std::size_t(type)]);
    dialog->setMinimumWidth(380);
    // A window of its own: it does not inherit the screen's card, so it paints its own page.
    dialog->setStyleSheet(themeStyle(QStringLiteral(
        "QDialog#addReasonDialog { background: {white}; }"
        "QPlainTextEdit { background: {white}; color: {heading}; border: 1px solid {borderStrong}; border-radius: %1;"
        " padding: 6px; }")).arg(cssPx(theme_radius::field)));
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(theme_space::page, theme_space::section, theme_space::page, theme_space::inset);
    auto *heading = account_ui::heading(t.sectionTitles[std::size_t(type)], dialog, 16);
    column->addWidget(heading);
    auto *field = new QPlainTextEdit(dialog);
    field->setObjectName(QStringLiteral("reasonText"));
    field->setPlaceholderText(t.dialogHint);
    field->setFixedHeight(field->fontMetrics().lineSpacing() * 3 + 20);
    column->addWidget(field);
    auto *buttons = new QDialogButtonBox(dialog);
    QPushButton *cancel = buttons->addButton(t.cancel, QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelReason"));
    QPushButton *ok = buttons->addButton(t.add, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("confirmReason"));
    ok->setEnabled(false);
    // Confirming stays disabled until the trimmed text is non-empty.
    connect(field, &QPlainTextEdit::textChanged, ok, [field, ok] { ok->setEnabled(!field->toPlainText().trimmed().isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    // Deleted here, not on close: the signal that resumes this coroutine is delivered later,
    // and it was lost with a dialog that had deleted itself meanwhile (nothing was ever saved).
    QPointer<BeliefDetailScreen> self(this);
    QPointer<QDialog> guard(dialog);
    // open returns at once; the co_await below suspends until the dialog reports finished.
    dialog->open();
    field->setFocus();
    const int result = co_await qCoro(dialog, &QDialog::finished);
    // The field is a child of the dialog, so it is read only when the guard shows the dialog still
    // exists. Any outcome but Accepted gives empty text.
    const QString text = result == QDialog::Accepted && guard ? field->toPlainText().trimmed() : QString();
    if (guard) {
        guard->deleteLater();
    }
    // The screen may have closed while the dialog was open, and empty text means nothing to add.
    if (!self || text.isEmpty()) {
        co_return;
    }
    co_await addReason(type, text);
}

QCoro::Task<void> BeliefDetailScreen::addReason(ReasonType type, QString text)
{
    // Trimmed again because addReason can be called directly, not only from the dialog.
    const QString body = text.trimmed();
    if (body.isEmpty()) {
        co_return;
    }
    const QString beliefId = m_beliefId;
    const StudentXpAwarder awarder(this);
    // Read before the await, so the award goes to the user signed in when the reason was added.
    const std::optional<QString> userId = currentUserIdProvider().value();
    bool added = false;
    try {
        co_await beliefsRepositoryProvider().addReason(beliefId, body, reasonTypeKey(type));
        added = true;
    } catch (...) {
        // Silent, as every failure of a reason.
    }
    // XP is awarded only for a reason that was really saved.
    if (!added) {
        co_return;
    }
    // Both caches are refreshed before the award, so the new reason appears even if the award
    // fails.
    beliefReasonsProvider(beliefId).invalidate();
    beliefsProvider().invalidate();
    if (userId) {
        try {
            co_await awarder.awardSelfXp(kXpPerBeliefReason, QString::fromLatin1(kBeliefReasonAdded), *userId);
        } catch (...) {
            // The reason is saved; a refused award changes nothing on screen.
        }
    }
}

} // namespace lumivra
