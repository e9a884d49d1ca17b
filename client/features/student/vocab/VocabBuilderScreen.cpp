/*
 * Shows the student's vocabulary list and rebuilds it whenever the shared word provider reports a
 * change. The list comes from splitVocabWords: completed words first, then, when any exist, a
 * heading and the assigned words still waiting. Each word is a WordChip that opens the detail
 * screen or the completion form on click and, for the student's own words, offers a delete that
 * ends by invalidating the provider. The floating New word button is repositioned on every resize
 * and show so it clears the navigation shell.
 */
#include "features/student/vocab/VocabBuilderScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/ListStates.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/shell/StudentNavShell.h"
#include "features/shared/lesson_player/LessonColors.h"
#include "features/student/vocab/content/VocabContent.h"
#include "features/student/vocab/data/VocabProviders.h"
#include "features/student/vocab/data/VocabRepository.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

const VocabBuilderScreenContent &vocabBuilderTexts()
{
    return localized(vocabBuilderScreenContent(), localeProvider().languageCode());
}

// Takes the id by value so it outlives the chip that started the coroutine; invalidation runs
// whether or not the delete succeeded, so the list reloads either way.
QCoro::Task<void> deleteWord(QString wordId)
{
    try {
        co_await vocabRepositoryProvider().deleteWord(wordId);
    } catch (...) {
        // Silent: the list simply shows the word again.
    }
    vocabWordsProvider().invalidate();
}

// One word: a tick in a light circle, the word, its meaning on one line and,
// for the student's own words, a red delete icon. A tap opens a completed
// word, or the form that finishes an assigned one.
class WordChip final : public QFrame {
public:
    WordChip(const VocabWord &word, QWidget *parent) : QFrame(parent), m_word(word)
    {
        setObjectName(QStringLiteral("wordChip"));
        setCursor(Qt::PointingHandCursor);
        // Three placeholders are filled by two arg calls: the first fills %1 and %2 with the card
        // and border colors, and the second fills %3 with the radius.
        setStyleSheet(QStringLiteral("#wordChip { background: %1; border-radius: %3; border: 1px solid %2; }")
                          .arg(lesson_colors::card().name(), lesson_colors::track().name())
                          .arg(cssPx(theme_radius::card)));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(theme_space::inset, theme_space::block, theme_space::gap, theme_space::block);
        row->setSpacing(theme_space::beside);
        auto *tick = new QLabel(this);
        tick->setFixedSize(36, 36);
        tick->setAlignment(Qt::AlignCenter);
        tick->setStyleSheet(QStringLiteral("background: %1; border-radius: %2;")
                                .arg(lesson_colors::tint().name())
                                .arg(cssPx(theme_radius::roundEnds(36))));
        tick->setPixmap(widgets::materialPixmap(word.isCompleted() ? QStringLiteral("check") : QStringLiteral("edit"),
                                                lesson_colors::heading(), 20, devicePixelRatioF()));
        row->addWidget(tick);
        auto *column = new QVBoxLayout;
        column->setSpacing(theme_space::lines);
        auto *title = new QLabel(word.answers.word, this);
        title->setObjectName(QStringLiteral("wordText"));
        title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700; color: %1;").arg(lesson_colors::ink().name()));
        column->addWidget(title);
        m_meaning = new QLabel(this);
        m_meaning->setObjectName(QStringLiteral("wordMeaning"));
        m_meaning->setStyleSheet(QStringLiteral("color: %1;").arg(lesson_colors::muted().name()));
        m_meaning->setMinimumWidth(0);
        // The Ignored horizontal policy lets the meaning label shrink below its text width, so a
        // long meaning cannot widen the chip; resizeEvent then elides it.
        m_meaning->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        column->addWidget(m_meaning);
        row->addLayout(column, 1);
        // Assigned words get no delete button.
        if (!word.isAssigned()) {
            auto *remove = new QToolButton(this);
            remove->setObjectName(QStringLiteral("deleteWord"));
            remove->setAutoRaise(true);
            remove->setIcon(widgets::materialIcon(QStringLiteral("delete"), lesson_colors::wrong(), 24));
            remove->setIconSize(QSize(24, 24));
            // The lambda captures a copy of the id rather than this, so the delete call does not
            // depend on the chip still existing.
            const QString id = word.id;
            connect(remove, &QToolButton::clicked, this, [id] { deleteWord(id); });
            row->addWidget(remove);
        }
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QFrame::resizeEvent(event);
        // Elides the full stored meaning to the label's new width on each resize, so shrinking and
        // then growing the window brings back more text; the width is clamped at zero.
        m_meaning->setText(m_meaning->fontMetrics().elidedText(m_word.answers.meaning, Qt::ElideRight,
                                                               std::max(0, m_meaning->width())));
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Acts only on a left-button release that lands inside the chip, so dragging off the chip
        // before releasing cancels the tap.
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
            return;
        }
        // Completed words open by id; unfinished ones pass the whole word as the route extra,
        // which the add route reads back as the assigned word.
        if (m_word.isCompleted()) {
            routerProvider().push(QStringLiteral("/student/vocab/") + m_word.id);
        } else {
            routerProvider().push(QStringLiteral("/student/vocab/add"), QVariant::fromValue(m_word));
        }
    }

private:
    VocabWord m_word;
    QLabel *m_meaning;
};

QLabel *sectionHeading(const QString &text, const char *name, QWidget *parent)
{
    QLabel *heading = account_ui::heading(text, parent, 16);
    heading->setObjectName(QLatin1String(name));
    return heading;
}

} // namespace

VocabBuilderScreen::VocabBuilderScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VocabBuilderScreen"));
    const VocabBuilderScreenContent &t = vocabBuilderTexts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, t.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 720);
    column->setSpacing(widgets::ActionTile::kSpacing);
    column->addWidget(new widgets::ActionTile(
        t.askNilo, QStringLiteral("chat"), [] { routerProvider().push(QStringLiteral("/student/vocab/nilo")); },
        lesson_colors::heading(), QString(), this));
    column->addWidget(sectionHeading(t.myWords, "myWordsHeading", this));
    auto *list = new QWidget(this);
    list->setObjectName(QStringLiteral("wordList"));
    m_list = new QVBoxLayout(list);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(theme_space::list);
    column->addWidget(list);
    column->addStretch(1);
    column->addSpacing(72); // room for the floating button

    m_newWord = widgets::floatingAddButton(t.newWord, QStringLiteral("newWord"), this);
    connect(m_newWord, &QPushButton::clicked, this, [] { routerProvider().push(QStringLiteral("/student/vocab/add")); });

    // Connecting before the first showWords means any later change always triggers a rebuild.
    connect(&vocabWordsProvider(), &Notifier::changed, this, &VocabBuilderScreen::showWords);
    showWords();
}

void VocabBuilderScreen::showWords()
{
    // Empties the list first so each call rebuilds from the current provider value.
    widgets::clearLayout(m_list);
    const VocabBuilderScreenContent &t = vocabBuilderTexts();
    const AsyncValue<QList<VocabWord>> &value = vocabWordsProvider().value();
    // When showListState returns false, the list keeps whatever it drew and no chips are added.
    if (!widgets::showListState(m_list, value, t.loadFailed, QStringLiteral("style"), t.empty, QStringLiteral("words"),
                                this)) {
        return;
    }
    const VocabSections sections = splitVocabWords(value.data());
    for (const VocabWord &word : sections.completed) {
        m_list->addWidget(new WordChip(word, this));
    }
    // The assigned heading appears only when at least one word is waiting.
    if (!sections.waiting.isEmpty()) {
        m_list->addSpacing(theme_space::small);
        m_list->addWidget(sectionHeading(t.assignedToYou, "assignedHeading", this));
        for (const VocabWord &word : sections.waiting) {
            m_list->addWidget(new WordChip(word, this));
        }
    }
}

void VocabBuilderScreen::placeNewWord()
{
    // Places the button 8 px above the shell's bottom clearance.
    widgets::placeFloatingButton(m_newWord, this, int(widgets::StudentNavShell::bottomClearance(this)) + 8);
}

void VocabBuilderScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeNewWord();
}

void VocabBuilderScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeNewWord();
}

} // namespace lumivra
