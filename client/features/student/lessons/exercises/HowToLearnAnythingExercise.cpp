/*
 * Builds the how-to-learn-anything exercise's four steps: numbered method steps, a worked sum
 * shown in cards, a sum for the student to answer, and a list of other subjects. Texts come from
 * the localized content for the current language code, while the student's answer and its verdict
 * live in m_state. Typing and checking both go through the state and then refresh, so the shell's
 * button follows the state's advance rule for the current step.
 */
#include "features/student/lessons/exercises/HowToLearnAnythingExercise.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/theme/ThemeMetrics.h"
#include "features/shared/lesson_player/ExerciseWidgets.h"
#include "features/shared/lesson_player/LessonColors.h"
#include "features/student/lessons/exercises/content/HowToLearnAnythingContent.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

using namespace exercise_ui;

namespace {

// Makes a round, heading-coloured badge 28 px square. It is created without a parent and is
// reparented once its layout is placed in the step body.
QLabel *numberBadge(int number)
{
    auto *badge = new QLabel(QString::number(number));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(28, 28);
    badge->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: %2; font-weight: 700;")
                             .arg(lesson_colors::heading().name()).arg(cssPx(theme_radius::roundEnds(28))));
    return badge;
}

// Wraps a widget in a tinted, rounded row whose layout stretches the content across the full
// width.
QWidget *tintedRow(QWidget *content)
{
    auto *row = new QWidget;
    // A plain QWidget paints a style-sheet background only with this attribute. The #tintedRow
    // selector keeps the style on the row and off the label inside it.
    row->setAttribute(Qt::WA_StyledBackground);
    row->setObjectName(QStringLiteral("tintedRow"));
    row->setStyleSheet(QStringLiteral("#tintedRow { background: %1; border-radius: %2; }")
                           .arg(lesson_colors::tint().name())
                           .arg(cssPx(theme_radius::innerBox)));
    auto *layout = new QHBoxLayout(row);
    layout->addWidget(content, 1);
    return row;
}

} // namespace

HowToLearnAnythingExercise::HowToLearnAnythingExercise(QWidget *parent)
    : LessonExerciseScreen(QStringLiteral("how_to_learn_anything"),
                           QString::fromUtf8(howToLearnAnythingContentFor(localeProvider().languageCode().toStdString()).title),
                           HowToLearnAnythingExerciseState::StepCount, parent)
{
    setObjectName(QStringLiteral("HowToLearnAnythingExercise"));
    // Started here, once m_state exists, since showing the first step calls buildStep.
    start();
}

const HowToLearnAnythingContent &HowToLearnAnythingExercise::texts() const
{
    return howToLearnAnythingContentFor(localeProvider().languageCode().toStdString());
}

QString HowToLearnAnythingExercise::progressLabel() const
{
    // Needs a step name for every index below StepCount.
    return QString::fromUtf8(texts().stepNames[std::size_t(step())]);
}

QWidget *HowToLearnAnythingExercise::buildStep(int index)
{
    const HowToLearnAnythingContent &c = texts();
    QVBoxLayout *column = nullptr;
    QWidget *body = stepBody(&column);
    switch (index) {
    case 0: {
        column->addWidget(text(QString::fromUtf8(c.stepsIntro), TextStyle::Bold));
        // Counts from 1, so the badges read 1, 2, 3 and so on in the order of sevenSteps.
        int number = 1;
        for (const char *line : c.sevenSteps) {
            auto *row = new QHBoxLayout;
            row->addWidget(numberBadge(number++));
            row->addWidget(text(QString::fromUtf8(line)), 1);
            column->addLayout(row);
        }
        break;
    }
    case 1: {
        column->addWidget(text(QString::fromUtf8(c.exampleIntro), TextStyle::Bold));
        // The sums use the system fixed-width font at 16 px so their digits line up in columns.
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setPixelSize(16);
        for (const HowToLearnExampleStep &exampleStep : c.exampleSteps) {
            auto *card = new QWidget;
            card->setAttribute(Qt::WA_StyledBackground);
            card->setObjectName(QStringLiteral("exampleCard"));
            card->setStyleSheet(QStringLiteral("#exampleCard { background: %1; border: 1px solid %2; border-radius: %3; }")
                                    .arg(lesson_colors::card().name(), lesson_colors::neutral().name())
                                    .arg(cssPx(theme_radius::innerBox)));
            auto *row = new QHBoxLayout(card);
            // These badges use each example step's own number, not a running count.
            row->addWidget(numberBadge(exampleStep.number), 0, Qt::AlignTop);
            row->addWidget(text(QString::fromUtf8(exampleStep.explanation)), 1);
            auto *sum = new QLabel(QString::fromUtf8(exampleStep.columnSum));
            sum->setFont(mono);
            // One width for every card, so the columns stand at the same place as the sum grows.
            sum->setFixedWidth(QFontMetrics(mono).horizontalAdvance(QStringLiteral("--------")));
            row->addWidget(sum);
            column->addWidget(card);
        }
        QLabel *answer = text(QString::fromUtf8(c.exampleAnswer), TextStyle::Bold);
        answer->setStyleSheet(answer->styleSheet() + QStringLiteral("color: %1;").arg(lesson_colors::heading().name()));
        column->addWidget(answer);
        break;
    }
    case 2: {
        column->addWidget(text(QString::fromUtf8(c.tryPrompt), TextStyle::Bold));
        column->addWidget(text(QString::fromUtf8(c.answerLabel)));
        auto *answer = new QLineEdit(m_state.answer, body);
        answer->setObjectName(QStringLiteral("sumAnswer"));
        answer->setMinimumHeight(38);
        answer->setMaximumWidth(220);
        // This is only a hint for on-screen keyboards; it does not stop other characters being
        // typed.
        answer->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        column->addWidget(answer);
        auto *check = new QPushButton(QString::fromUtf8(c.checkButton), body);
        check->setObjectName(QStringLiteral("checkAnswer"));
        check->setMinimumHeight(40);
        check->setCursor(Qt::PointingHandCursor);
        column->addWidget(check, 0, Qt::AlignLeft);
        QLabel *result = verdict(QString(), false);
        result->hide();
        column->addWidget(result);
        // Each edit goes to the state and hides the old verdict, so it cannot stand beside a
        // changed answer; then the advance rule is re-checked.
        connect(answer, &QLineEdit::textChanged, this, [this, result](const QString &typed) {
            m_state.editAnswer(typed);
            result->hide();
            refresh();
        });
        connect(check, &QPushButton::clicked, this, [this, result] {
            // The texts are fetched again, so the verdict follows the current language; only an
            // answerCorrect equal to true counts as right.
            m_state.check();
            const HowToLearnAnythingContent &now = texts();
            const bool right = m_state.answerCorrect == true;
            setVerdict(result, QString::fromUtf8(right ? now.rightText : now.wrongText), right);
            result->show();
            refresh();
        });
        break;
    }
    // Step 3 and any later index show the subjects list.
    default: {
        column->addWidget(text(QString::fromUtf8(c.subjectsIntro), TextStyle::Bold));
        for (const HowToLearnSubject &subject : c.subjects) {
            // Both parts are HTML-escaped because the label reads the string as rich text for the
            // bold subject.
            auto *line = new QLabel(QStringLiteral("<b>%1</b>: %2")
                                        .arg(QString::fromUtf8(subject.subject).toHtmlEscaped(), QString::fromUtf8(subject.text).toHtmlEscaped()));
            line->setWordWrap(true);
            line->setStyleSheet(QStringLiteral("font-size: 16px; color: %1;").arg(lesson_colors::ink().name()));
            column->addWidget(tintedRow(line));
        }
        QLabel *quote = text(QString::fromUtf8(c.closingQuote), TextStyle::Title);
        // Italic is appended to the title's existing style rather than replacing it.
        quote->setStyleSheet(quote->styleSheet() + QStringLiteral("font-style: italic;"));
        column->addWidget(quote);
        break;
    }
    }
    column->addStretch();
    return body;
}

} // namespace lumivra
