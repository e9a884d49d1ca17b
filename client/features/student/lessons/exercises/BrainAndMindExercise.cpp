/*
 * Builds the brain-and-mind exercise's four steps on top of LessonExerciseScreen. Three are
 * reading steps made from the localized content. In the last step the student picks a colour for
 * the practice word and spells it forwards and backwards. Every text is looked up for the current
 * language code each time it is needed, so anything built or shown later uses the language of that
 * moment. The chosen colour and both spellings live in m_state; the check button asks the state to
 * judge them, then calls refresh so the shell re-checks the advance rule.
 */
#include "features/student/lessons/exercises/BrainAndMindExercise.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/forms/UpperCaseTextFormatter.h"
#include "features/shared/lesson_player/ExerciseWidgets.h"
#include "features/shared/lesson_player/LessonColors.h"
#include "features/student/lessons/exercises/content/BrainAndMindExerciseContent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

using namespace exercise_ui;

namespace {

// Ties each colour value the state stores to the RGB painted on screen and to the name that ends
// the button's object name, for example swatch_green.
struct Swatch {
    SwatchColour colour;
    QRgb rgb;
    const char *name;
};

// The four colours a student may picture the word in.
constexpr Swatch kSwatches[] = {{SwatchColour::Blue, theme_colors::swatchBlue, "blue"},
                                {SwatchColour::Green, theme_colors::success, "green"},
                                {SwatchColour::Red, theme_colors::danger, "red"},
                                {SwatchColour::Purple, theme_colors::swatchPurple, "purple"}};

// Finds the RGB for a stored colour by scanning the four swatches in order; a value not in the
// table gets the first swatch's RGB.
QRgb rgbOf(SwatchColour colour)
{
    for (const Swatch &swatch : kSwatches) {
        if (swatch.colour == colour) {
            return swatch.rgb;
        }
    }
    return kSwatches[0].rgb;
}

} // namespace

// The title is read from the content for the language at construction; the step count comes from
// the state's StepCount.
BrainAndMindExercise::BrainAndMindExercise(QWidget *parent)
    : LessonExerciseScreen(QStringLiteral("brain_and_mind"),
                           QString::fromUtf8(brainAndMindExerciseContentFor(localeProvider().languageCode().toStdString()).title),
                           BrainAndMindExerciseState::StepCount, parent)
{
    setObjectName(QStringLiteral("BrainAndMindExercise"));
    // Called here rather than from the base constructor because showing a step calls the
    // overridden buildStep, which needs m_state, and that member only exists once this body runs.
    start();
}

const BrainAndMindExerciseContent &BrainAndMindExercise::texts() const
{
    return brainAndMindExerciseContentFor(localeProvider().languageCode().toStdString());
}

QString BrainAndMindExercise::progressLabel() const
{
    // stepNames is indexed directly by the current step, so it needs an entry for every index
    // below StepCount.
    return QString::fromUtf8(texts().stepNames[std::size_t(step())]);
}

QWidget *BrainAndMindExercise::buildStep(int index)
{
    const BrainAndMindExerciseContent &c = texts();
    // Index 3 has its own builder; indices 0 and 1 are reading steps, and every other index falls
    // through to the spelling introduction.
    if (index == 3) {
        return canvasStep();
    }
    QVBoxLayout *column = nullptr;
    QWidget *body = stepBody(&column);
    if (index == 0) {
        column->addWidget(text(QString::fromUtf8(c.neuronsFact)));
        column->addWidget(tintedBox(QString::fromUtf8(c.hardwareQuote), true));
        column->addWidget(text(QString::fromUtf8(c.sensesIntro), TextStyle::Bold));
        for (const InnerSense &sense : c.senses) {
            auto *row = new QHBoxLayout;
            row->addWidget(bigSymbol(QString::fromUtf8(sense.emoji), 28));
            row->addWidget(text(QString::fromUtf8(sense.label), TextStyle::Bold), 1);
            column->addLayout(row);
        }
    } else if (index == 1) {
        column->addWidget(text(QString::fromUtf8(c.experimentIntro)));
        column->addWidget(tintedBox(QString::fromUtf8(c.experimentQuote), true));
        column->addWidget(text(QString::fromUtf8(c.experimentNote)));
    } else {
        column->addWidget(text(QString::fromUtf8(c.spellingIntro)));
        column->addWidget(text(QString::fromUtf8(c.phoneticNote)));
        QLabel *word = framedBox(QString::fromUtf8(c.practiceWord));
        word->setObjectName(QStringLiteral("practiceWord"));
        word->setAlignment(Qt::AlignCenter);
        // Appends to the style the framed box already has, so its frame is kept and only size,
        // weight and spacing change.
        word->setStyleSheet(word->styleSheet() + QStringLiteral("font-size: 40px; font-weight: 700; letter-spacing: 4px;"));
        column->addWidget(word);
    }
    column->addStretch();
    return body;
}

QWidget *BrainAndMindExercise::canvasStep()
{
    const BrainAndMindExerciseContent &c = texts();
    const QString practiceWord = QString::fromUtf8(c.practiceWord);
    QVBoxLayout *column = nullptr;
    QWidget *body = stepBody(&column);
    column->addWidget(text(QString::fromUtf8(c.colorPrompt), TextStyle::Bold));

    // The word is shown upper-cased and passed through the state's spaced helper, the same form
    // the not-quite message repeats.
    auto *spaced = new QLabel(BrainAndMindExerciseState::spaced(practiceWord.toUpper()), body);
    spaced->setObjectName(QStringLiteral("spacedWord"));
    spaced->setAlignment(Qt::AlignCenter);
    auto *swatches = new QHBoxLayout;
    QList<QPushButton *> buttons;
    // paint holds the button list by reference, so it is only called while this function runs, to
    // show the stored colour and its tick when the step is rebuilt.
    const auto paint = [this, spaced, &buttons] {
        spaced->setStyleSheet(QStringLiteral("font-size: 36px; font-weight: 700; color: %1;")
                                  .arg(QColor::fromRgba(rgbOf(m_state.wordColour)).name()));
        for (QPushButton *button : buttons) {
            const bool chosen = button->property("colour").toInt() == int(m_state.wordColour);
            button->setText(chosen ? QStringLiteral("✓") : QString());
        }
    };
    for (const Swatch &swatch : kSwatches) {
        auto *button = new QPushButton(body);
        button->setObjectName(QStringLiteral("swatch_") + QLatin1String(swatch.name));
        button->setProperty("colour", int(swatch.colour));
        button->setFixedSize(40, 40);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border-radius: %2; color: white; "
                                             "font-size: 18px; font-weight: 700; }")
                                  .arg(QColor::fromRgba(swatch.rgb).name()).arg(cssPx(theme_radius::roundEnds(40))));
        buttons.append(button);
        swatches->addWidget(button);
    }
    swatches->addStretch();
    for (QPushButton *button : buttons) {
        // Each handler captures its own copy of the finished list, because the local list is gone
        // once the step is built. It stores the colour, recolours the word and moves the tick to
        // the clicked button.
        connect(button, &QPushButton::clicked, this, [this, button, spaced, buttons] {
            m_state.wordColour = SwatchColour(button->property("colour").toInt());
            spaced->setStyleSheet(QStringLiteral("font-size: 36px; font-weight: 700; color: %1;")
                                      .arg(QColor::fromRgba(rgbOf(m_state.wordColour)).name()));
            for (QPushButton *other : buttons) {
                other->setText(other == button ? QStringLiteral("✓") : QString());
            }
        });
    }
    paint();
    column->addLayout(swatches);
    column->addWidget(spaced);

    // One helper serves both spelling fields: the pointer to member picks which QString of m_state
    // the edit starts from and writes back to on every change.
    const auto field = [&](const char *label, const QString &name, QString BrainAndMindExerciseState::*value) {
        column->addWidget(text(QString::fromUtf8(label), TextStyle::Bold));
        auto *edit = new QLineEdit(m_state.*value, body);
        edit->setObjectName(name);
        edit->setMinimumHeight(38);
        // The formatter gets the edit as its parent, so Qt deletes it with the field.
        edit->setValidator(new widgets::UpperCaseTextFormatter(edit));
        connect(edit, &QLineEdit::textChanged, this, [this, value](const QString &typed) { m_state.*value = typed; });
        column->addWidget(edit);
    };
    field(c.forwardsLabel, QStringLiteral("spellForwards"), &BrainAndMindExerciseState::forwards);
    field(c.backwardsLabel, QStringLiteral("spellBackwards"), &BrainAndMindExerciseState::backwards);

    auto *check = new QPushButton(QString::fromUtf8(c.checkButton), body);
    check->setObjectName(QStringLiteral("checkSpelling"));
    check->setCursor(Qt::PointingHandCursor);
    check->setMinimumHeight(40);
    column->addWidget(check, 0, Qt::AlignLeft);
    QLabel *result = verdict(QString(), false);
    result->hide();
    column->addWidget(result);
    // The verdict texts are fetched again at click time, so they follow the language in force
    // then, not the one the step was built in.
    connect(check, &QPushButton::clicked, this, [this, result, practiceWord] {
        m_state.check(practiceWord);
        const BrainAndMindExerciseContent &now = texts();
        // Only a result equal to true shows the perfect text. Any other value shows the not-quite
        // message, with {word} filled by the spaced upper-case word.
        const bool right = m_state.spellingCorrect == true;
        setVerdict(result,
                   right ? QString::fromUtf8(now.perfect)
                         : fillPlaceholders(QString::fromUtf8(now.notQuite),
                                            {{QStringLiteral("word"),
                                              BrainAndMindExerciseState::spaced(practiceWord.toUpper())}}),
                   right);
        result->show();
        // Re-checks the advance rule now that the state has judged the spelling.
        refresh();
    });
    column->addStretch();
    return body;
}

} // namespace lumivra
