/*
 * Shows the add-belief form and saves it. The constructor builds a title field and three reason
 * fields, whose order follows kReasonTypes. save checks the title and sign-in, then creates the
 * belief. It awards XP for each filled reason and replaces the form with the new belief's page.
 * m_savedBeliefId keeps the created id across attempts, so a retry after a failed award skips the
 * insert. m_busy blocks a second save while one is running. Widgets are checked through a QPointer
 * after each await, because the screen can be closed during a save.
 */
#include "features/student/beliefs/AddBeliefScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/supabase/BackendError.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/kit/MessageBar.h"
#include "core/widgets/account/AccountUi.h"
#include "features/shared/lesson_player/LessonColors.h"
#include "features/shared/xp/data/StudentXpAwarder.h"
#include "features/student/beliefs/ReasonIcons.h"
#include "features/student/beliefs/content/BeliefsJournalContent.h"
#include "features/student/beliefs/data/BeliefsProviders.h"
#include "features/student/beliefs/data/BeliefsRepository.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace lumivra {

namespace {

const AddBeliefScreenContent &addBeliefTexts()
{
    // Looked up at each call, so texts shown during a save come from the language current at that
    // moment.
    return localized(addBeliefScreenContent(), localeProvider().languageCode());
}

} // namespace

AddBeliefScreen::AddBeliefScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AddBeliefScreen"));
    const AddBeliefScreenContent &t = addBeliefTexts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, t.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 560);
    column->setSpacing(theme_space::list);

    column->addWidget(account_ui::heading(t.titleLabel, this, 15));
    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("beliefTitleField"));
    m_title->setPlaceholderText(t.titleHint);
    m_title->setMinimumHeight(40);
    column->addWidget(m_title);
    m_titleError = new QLabel(t.titleRequired, this);
    m_titleError->setObjectName(QStringLiteral("beliefTitleError"));
    m_titleError->setStyleSheet(QStringLiteral("color: %1;").arg(lesson_colors::wrong().name()));
    m_titleError->hide();
    column->addWidget(m_titleError);
    // Any edit hides the title error; it only shows again when a save finds the title empty.
    connect(m_title, &QLineEdit::textChanged, m_titleError, &QLabel::hide);

    // Index i ties together kReasonTypes[i], the label, the hint and m_reasons[i].
    for (std::size_t i = 0; i < m_reasons.size(); ++i) {
        auto *labelRow = new QHBoxLayout;
        auto *icon = new QLabel(this);
        icon->setPixmap(widgets::materialPixmap(reasonIconName(kReasonTypes[i]), lesson_colors::heading(), 22,
                                                devicePixelRatioF()));
        labelRow->addWidget(icon);
        labelRow->addWidget(account_ui::heading(t.reasonLabels[i], this, 14), 1);
        column->addSpacing(theme_space::small);
        column->addLayout(labelRow);
        auto *field = new QPlainTextEdit(this);
        field->setObjectName(QStringLiteral("reasonField%1").arg(i));
        field->setPlaceholderText(t.reasonHints[i]);
        // The first reason field is three lines high and the others two; the extra 20 pixels leave
        // room for the frame and padding.
        const int lines = i == 0 ? 3 : 2;
        field->setFixedHeight(field->fontMetrics().lineSpacing() * lines + 20);
        column->addWidget(field);
        m_reasons[i] = field;
    }

    column->addSpacing(theme_space::block);
    m_save = new widgets::BusyButton(account_ui::buttonText(t.save), this);
    m_save->setObjectName(QStringLiteral("saveBelief"));
    m_save->setMinimumHeight(44);
    account_ui::styleFilled(m_save);
    column->addWidget(m_save);
    column->addStretch(1);
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
}

QCoro::Task<void> AddBeliefScreen::save()
{
    // m_busy is set before the first await, so a second click during a save returns here.
    if (m_busy) {
        co_return;
    }
    const QString title = m_title->text().trimmed();
    // The title is trimmed, so a title of only spaces counts as missing.
    if (title.isEmpty()) {
        m_titleError->show();
        co_return;
    }
    const std::optional<QString> userId = currentUserIdProvider().value();
    if (!userId) {
        widgets::MessageBar::show(this, addBeliefTexts().notSignedIn);
        co_return;
    }
    std::array<QString, 3> reasons;
    int filled = 0;
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        reasons[i] = m_reasons[i]->toPlainText().trimmed();
        // Only non-empty reasons count; two filled fields give an award of kXpPerBeliefReason × 2.
        filled += reasons[i].isEmpty() ? 0 : 1;
    }
    const QString studentId = *userId;
    const StudentXpAwarder awarder(this);
    m_busy = true;
    m_save->setBusy(true);
    QPointer<AddBeliefScreen> self(this);
    std::optional<QString> failure;
    // A value left by an earlier attempt makes this attempt skip creating the belief.
    std::optional<QString> beliefId = m_savedBeliefId;
    try {
        if (!beliefId) {
            const QString created =
                co_await beliefsRepositoryProvider().addBelief(reasons[1], reasons[2], reasons[0], studentId, title);
            beliefId = created;
            // Marks the belief list stale so it reloads with the new belief.
            beliefsProvider().invalidate();
            // The screen may be gone after the await, but the local beliefId still carries the id
            // for navigation.
            if (self) {
                self->m_savedBeliefId = created;
            }
        }
        // With no filled reasons, no award is requested.
        if (filled > 0) {
            co_await awarder.awardSelfXp(kXpPerBeliefReason * filled, QString::fromLatin1(kBeliefReasonAdded), studentId);
        }
    } catch (...) {
        // The exception is turned into text for the message bar. Whatever already succeeded, such
        // as the created belief, stays recorded.
        failure = errorMessage(std::current_exception());
    }
    // If the screen was destroyed during the save, touching its widgets would use freed objects.
    if (!self) {
        co_return;
    }
    m_busy = false;
    m_save->setBusy(false);
    if (failure) {
        // Everything typed stays; "Save belief" tries again from where it stopped.
        widgets::MessageBar::show(this, fillPlaceholders(addBeliefTexts().saveFailed, {{QStringLiteral("error"), *failure}}));
        co_return;
    }
    // Removes the form and opens the page of the new or earlier-created belief.
    routerProvider().pop();
    routerProvider().push(QStringLiteral("/student/beliefs/") + *beliefId);
}

} // namespace lumivra
