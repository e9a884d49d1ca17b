/*
 * Shows one vocabulary word, found by id in the shared word list, with each non-empty answer under
 * its question heading. The body is rebuilt whenever the provider changes, showing a busy bar
 * while loading, a message on error, and a not-found note when no word has the id.
 */
#include "features/student/vocab/VocabWordDetailScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/ListStates.h"
#include "features/shared/lesson_player/LessonColors.h"
#include "features/student/vocab/content/VocabContent.h"
#include "features/student/vocab/data/VocabProviders.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivra {

VocabWordDetailScreen::VocabWordDetailScreen(QString wordId, QWidget *parent) : QWidget(parent), m_wordId(std::move(wordId))
{
    setObjectName(QStringLiteral("VocabWordDetailScreen"));
    const QString language = localeProvider().languageCode();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, localized(vocabWordDetailScreenContent(), language).title));
    m_body = account_ui::centredColumn(this, layout, 560);
    m_body->setSpacing(theme_space::tight);
    // Connecting before the first showWord means a list that is still loading is redrawn once its
    // data arrives.
    connect(&vocabWordsProvider(), &Notifier::changed, this, &VocabWordDetailScreen::showWord);
    showWord();
}

void VocabWordDetailScreen::showWord()
{
    widgets::clearLayout(m_body);
    // Reads the language on each rebuild, so the texts follow the current locale.
    const QString language = localeProvider().languageCode();
    const VocabWordDetailScreenContent &t = localized(vocabWordDetailScreenContent(), language);
    const auto centred = [this](const QString &text, const char *name) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        m_body->addWidget(label);
    };
    const AsyncValue<QList<VocabWord>> &value = vocabWordsProvider().value();
    if (value.isLoading()) {
        m_body->addWidget(widgets::busyBar(QStringLiteral("wordLoading"), this));
        return;
    }
    if (value.hasError()) {
        centred(fillPlaceholders(t.loadFailed, {{QStringLiteral("error"), value.errorMessage()}}), "wordError");
        return;
    }
    // A linear search by exact id; if ids repeat, the first match is shown.
    const auto found = std::find_if(value.data().cbegin(), value.data().cend(),
                                    [this](const VocabWord &word) { return word.id == m_wordId; });
    if (found == value.data().cend()) {
        centred(t.notFound, "wordNotFound");
        return;
    }
    auto *word = new QLabel(found->answers.word, this);
    word->setObjectName(QStringLiteral("wordTitle"));
    word->setWordWrap(true);
    word->setStyleSheet(QStringLiteral("font-size: 28px; font-weight: 800; color: %1;").arg(lesson_colors::ink().name()));
    m_body->addWidget(word);
    const AddVocabWordScreenContent &questions = localized(addVocabWordScreenContent(), language);
    const VocabAnswers &a = found->answers;
    // The word itself is the title, so this array starts at the meaning; question i + 1 in the
    // form's list labels answer i, for example answer 0, the meaning, takes question 1.
    const QString answers[] = {a.meaning, a.example, a.sees, a.hears, a.feels, a.wordLocation, a.speaker};
    for (std::size_t i = 0; i < std::size(answers); ++i) {
        // An empty answer is skipped along with its heading.
        if (answers[i].isEmpty()) {
            continue;
        }
        m_body->addSpacing(theme_space::block);
        auto *label = new QLabel(questions.questions[i + 1], this);
        // Names use the answer index, so a skipped answer leaves a gap in the numbering.
        label->setObjectName(QStringLiteral("wordLabel%1").arg(i));
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("font-weight: 700; color: %1;").arg(cssColor(theme_colors::brand)));
        m_body->addWidget(label);
        auto *text = new QLabel(answers[i], this);
        text->setObjectName(QStringLiteral("wordAnswer%1").arg(i));
        text->setWordWrap(true);
        // Answers are selectable so the student can copy them.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_body->addWidget(text);
    }
    m_body->addStretch(1);
}

} // namespace lumivra
