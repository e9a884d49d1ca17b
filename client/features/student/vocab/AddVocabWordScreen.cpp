/*
 * Builds the vocabulary form, with one required text box per question, and saves it as a
 * coroutine. In the constructor, the presence of an assigned word chooses the titles, prefills
 * word and meaning, and picks the save label; the Save button starts save(). save() checks that
 * every trimmed answer is filled, writes through the repository (finishing the assigned id or
 * adding a new word), invalidates the word list, awards XP and pops the route. m_busy blocks
 * overlapping saves, and m_written lets a retry after a failed award skip the write.
 */
#include "features/student/vocab/AddVocabWordScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/supabase/BackendError.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/MessageBar.h"
#include "features/shared/lesson_player/LessonColors.h"
#include "features/shared/xp/data/StudentXpAwarder.h"
#include "features/student/vocab/data/VocabProviders.h"
#include "features/student/vocab/data/VocabRepository.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace lumivra {

namespace {

const AddVocabWordScreenContent &addVocabTexts()
{
    // Looks up the texts for the current language on every call, so each save message follows the
    // locale in effect at that moment.
    return localized(addVocabWordScreenContent(), localeProvider().languageCode());
}

} // namespace

AddVocabWordScreen::AddVocabWordScreen(std::optional<VocabWord> assigned, QWidget *parent)
    : QWidget(parent), m_assigned(std::move(assigned))
{
    setObjectName(QStringLiteral("AddVocabWordScreen"));
    const AddVocabWordScreenContent &t = addVocabTexts();
    const bool finishing = m_assigned.has_value();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, finishing ? t.titleAssigned : t.titleNew));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 560);
    column->setSpacing(theme_space::tight);

    QLabel *intro = account_ui::note(finishing ? t.introAssigned : t.introNew, this, 14);
    intro->setObjectName(QStringLiteral("vocabIntro"));
    intro->setWordWrap(true);
    column->addWidget(intro);

    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        column->addSpacing(theme_space::block);
        column->addWidget(account_ui::heading(t.questions[i], this, 14));
        auto *field = new QPlainTextEdit(this);
        field->setObjectName(QStringLiteral("vocabField%1").arg(i));
        field->setPlaceholderText(t.hint);
        field->setTabChangesFocus(true);
        field->setFixedHeight(field->fontMetrics().lineSpacing() * 2 + 20);
        column->addWidget(field);
        auto *error = new QLabel(t.required, this);
        error->setObjectName(QStringLiteral("vocabFieldError%1").arg(i));
        error->setStyleSheet(QStringLiteral("color: %1;").arg(lesson_colors::wrong().name()));
        error->hide();
        column->addWidget(error);
        // Typing into a box hides its own error label, so a required-field warning clears as soon
        // as the student edits that box.
        connect(field, &QPlainTextEdit::textChanged, error, &QLabel::hide);
        m_fields[i] = field;
        m_errors[i] = error;
    }
    // Only the first two answers, word and meaning, come from the assignment; the other boxes
    // start empty.
    if (finishing) {
        m_fields[0]->setPlainText(m_assigned->answers.word);
        m_fields[1]->setPlainText(m_assigned->answers.meaning);
    }

    column->addSpacing(theme_space::section);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(theme_space::block);
    m_save = new widgets::BusyButton(account_ui::buttonText(finishing ? t.saveAssigned : t.saveNew), this);
    m_save->setObjectName(QStringLiteral("saveWord"));
    m_save->setMinimumHeight(44);
    account_ui::styleFilled(m_save);
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    buttons->addWidget(m_save, 1);
    auto *nilo = new QPushButton(account_ui::buttonText(t.askNilo), this);
    nilo->setObjectName(QStringLiteral("askNilo"));
    nilo->setMinimumHeight(44);
    nilo->setCursor(Qt::PointingHandCursor);
    account_ui::styleFilled(nilo, cssColor(theme_colors::danger));
    connect(nilo, &QPushButton::clicked, this, [] { routerProvider().push(QStringLiteral("/student/vocab/nilo")); });
    buttons->addWidget(nilo, 1);
    column->addLayout(buttons);
    column->addStretch(1);
}

QCoro::Task<void> AddVocabWordScreen::save()
{
    if (m_busy) {
        co_return;
    }
    std::array<QString, kVocabQuestionCount> texts;
    bool complete = true;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Trims before checking, so a box holding only spaces counts as empty; every empty box
        // shows its error, not just the first one.
        texts[i] = m_fields[i]->toPlainText().trimmed();
        if (texts[i].isEmpty()) {
            m_errors[i]->show();
            complete = false;
        }
    }
    if (!complete) {
        co_return;
    }
    const std::optional<QString> userId = currentUserIdProvider().value();
    if (!userId) {
        widgets::MessageBar::show(this, addVocabTexts().notSignedIn);
        co_return;
    }
    const VocabAnswers answers{.word = texts[0],
                               .meaning = texts[1],
                               .example = texts[2],
                               .sees = texts[3],
                               .hears = texts[4],
                               .feels = texts[5],
                               .wordLocation = texts[6],
                               .speaker = texts[7]};
    // Copies everything needed from the widget before the first co_await, since the screen may be
    // destroyed while the coroutine is suspended.
    const QString studentId = *userId;
    const std::optional<QString> assignedId =
        m_assigned ? std::optional<QString>(m_assigned->id) : std::optional<QString>();
    const bool written = m_written;
    const StudentXpAwarder awarder(this);
    m_busy = true;
    m_save->setBusy(true);
    // The QPointer becomes null if the screen is deleted during an await, and each member access
    // after a co_await waits on this check.
    QPointer<AddVocabWordScreen> self(this);
    std::optional<QString> failure;
    try {
        if (!written) {
            if (assignedId) {
                co_await vocabRepositoryProvider().completeAssignedWord(*assignedId, answers);
            } else {
                co_await vocabRepositoryProvider().addWord(studentId, answers);
            }
            // Refreshes the shared word list right after the write and before the award, so the
            // list updates even if the award then fails.
            vocabWordsProvider().invalidate();
            if (self) {
                self->m_written = true;
            }
        }
        // Runs on every attempt; if it throws after a successful write, m_written is already true
        // and the next Save retries only the award.
        co_await awarder.awardSelfXp(kXpPerVocabWord, QString::fromLatin1(kVocabWordAdded), studentId);
    } catch (...) {
        // Any exception, from either the write or the award, becomes one message, and nothing
        // typed is cleared.
        failure = errorMessage(std::current_exception());
    }
    // A destroyed screen gets no message and no navigation.
    if (!self) {
        co_return;
    }
    m_busy = false;
    m_save->setBusy(false);
    if (failure) {
        widgets::MessageBar::show(this, fillPlaceholders(addVocabTexts().saveFailed, {{QStringLiteral("error"), *failure}}));
        co_return;
    }
    // Leaves the form only after both the write and the award succeeded.
    routerProvider().pop();
}

} // namespace lumivra
