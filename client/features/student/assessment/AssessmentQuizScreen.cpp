/*
 * Shows one self-assessment as stacked pages driven by an AssessmentQuiz. The question page has a
 * 1 to 10 slider per question and a See result button; the result page has the score, its message,
 * and buttons to retake or go back. Sliders write answers into the quiz, and every changed signal
 * from the quiz runs sync, which copies answers, busy state and result back into the widgets and
 * picks the page. A key that finds no test gets a single not-found page and no quiz.
 */
#include "features/student/assessment/AssessmentQuizScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/BusyButton.h"
#include "features/student/assessment/content/AssessmentScreensContent.h"
#include "features/student/assessment/data/AssessmentQuiz.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace lumivra {

namespace {

constexpr int kQuizColumnWidth = 640;

// Both lookups read the current language on every call rather than caching the texts.
const AssessmentQuizScreenContent &assessmentQuizTexts()
{
    return localized(assessmentQuizScreenContent(), localeProvider().languageCode());
}

const AssessmentCatalogContent &quizCatalogTexts()
{
    return assessmentCatalogContentFor(localeProvider().languageCode().toStdString());
}

QLabel *quizLabel(const QString &text, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(themeStyle(style));
    return label;
}

// The wheel scrolls the page: a pointer passing over a slider never changes an answer.
class AnswerSlider final : public QSlider {
public:
    explicit AnswerSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}

protected:
    // An ignored wheel event goes on to the parent, so the surrounding scroll area scrolls
    // instead.
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }
};

// One page of the quiz: a scrolling column of blocks.
QVBoxLayout *pageColumn(QWidget *page, int width)
{
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout *column = account_ui::centredColumn(page, pageLayout, width);
    column->setSpacing(theme_space::block);
    return column;
}

// Small capitals spaced apart (style sheets have no letter spacing).
void spaceQuizLetters(QLabel *label, qreal pixels)
{
    QFont font = label->font();
    // AbsoluteSpacing adds the given pixels between letters whatever the font size.
    font.setLetterSpacing(QFont::AbsoluteSpacing, pixels);
    label->setFont(font);
}

} // namespace

AssessmentQuizScreen::AssessmentQuizScreen(const QString &testKey, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AssessmentQuizScreen"));
    // The catalog is rebuilt for the current language and searched by key; an empty optional means
    // no test has that key.
    std::optional<AssessmentTest> test = findAssessmentTest(buildAssessmentTests(quizCatalogTexts()), testKey);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without a test, the bar shows the not-found title.
    layout->addWidget(account_ui::appBar(this, test ? test->title : assessmentQuizTexts().notFoundTitle));
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages, 1);
    // Here m_quiz and all page and control pointers stay null and sync is never connected;
    // showsNotFound and showsResult depend on that.
    if (!test) {
        m_pages->addWidget(buildNotFound(m_pages));
        return;
    }
    // The quiz must exist before buildQuestions, which reads its questions. Both pages must exist
    // before sync, which writes into their widgets. The quiz is parented to the screen and is
    // destroyed with it.
    m_quiz = new AssessmentQuiz(*test, this);
    m_questionsPage = buildQuestions(m_pages);
    m_resultPage = buildResult(m_pages);
    m_pages->addWidget(m_questionsPage);
    m_pages->addWidget(m_resultPage);
    connect(m_quiz, &AssessmentQuiz::changed, this, &AssessmentQuizScreen::sync);
    // This first sync shows the quiz's starting answers and page before any change arrives.
    sync();
}

bool AssessmentQuizScreen::showsResult() const
{
    // False on a not-found screen, whose m_resultPage is null.
    return m_resultPage && m_pages->currentWidget() == m_resultPage;
}

QWidget *AssessmentQuizScreen::buildQuestions(QWidget *parent)
{
    const AssessmentQuizScreenContent &t = assessmentQuizTexts();
    auto *page = new QWidget(parent);
    QVBoxLayout *column = pageColumn(page, kQuizColumnWidth);
    column->addWidget(account_ui::note(QString::fromUtf8(quizCatalogTexts().instructions), page, 14));

    const QStringList &questions = m_quiz->test().questions;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        auto *card = new QFrame(page);
        card->setObjectName(QStringLiteral("questionCard"));
        card->setStyleSheet(themeStyle(QStringLiteral("QFrame#questionCard { background: white; border-radius: %1; "
                                                      "border: 1px solid {border}; }"))
                                .arg(cssPx(theme_radius::card)));
        auto *cardLayout = new QVBoxLayout(card);
        cardLayout->setContentsMargins(theme_space::inset, theme_space::inset, theme_space::inset, theme_space::inset);
        cardLayout->setSpacing(theme_space::small);
        // The number shown starts at 1; the answer index starts at 0.
        auto *number = quizLabel(fillPlaceholders(t.questionLabel, {{QStringLiteral("number"), QString::number(i + 1)}}),
                                   QStringLiteral("color: {brand}; font-size: 11px; font-weight: bold; border: none;"), card);
        spaceQuizLetters(number, 1);
        cardLayout->addWidget(number);
        cardLayout->addWidget(quizLabel(questions[i],
                                          QStringLiteral("color: {heading}; font-size: 15px; font-weight: 600; border: none;"),
                                          card));

        auto *sliderRow = new QHBoxLayout;
        sliderRow->setSpacing(theme_space::block);
        auto *slider = new AnswerSlider(card);
        slider->setObjectName(QStringLiteral("answerSlider%1").arg(i + 1));
        // Single and page steps of 1 make keys and clicks on the track move one point at a time.
        slider->setRange(1, 10);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        auto *value = new QLabel(card);
        value->setObjectName(QStringLiteral("answerValue%1").arg(i + 1));
        value->setAlignment(Qt::AlignCenter);
        value->setFixedSize(40, 32);
        value->setStyleSheet(themeStyle(QStringLiteral("color: {brand}; font-weight: bold; font-size: 15px; "
                                                       "background: {brandPale}; border: none; border-radius: %1;"))
                                 .arg(cssPx(theme_radius::field)));
        sliderRow->addWidget(slider, 1);
        sliderRow->addWidget(value);
        cardLayout->addLayout(sliderRow);
        // The index is captured by value, so each slider's lambda writes its own question's
        // answer.
        const int index = int(i);
        // Each move writes into the quiz, which signals changed. sync then finds the slider
        // already at that value and does not set it again, so the update does not loop.
        connect(slider, &QSlider::valueChanged, this, [this, index](int v) { m_quiz->setAnswer(index, v); });

        auto *ends = new QHBoxLayout;
        const QString endStyle = QStringLiteral("color: {muted}; font-size: 12px; border: none;");
        auto *low = quizLabel(t.lowEnd, endStyle, card);
        low->setWordWrap(false);
        ends->addWidget(low);
        ends->addStretch(1);
        auto *high = quizLabel(t.highEnd, endStyle, card);
        high->setWordWrap(false);
        high->setAlignment(Qt::AlignRight);
        ends->addWidget(high);
        cardLayout->addLayout(ends);

        column->addWidget(card);
        // Sliders and value labels are appended in question order, so index i in m_sliders,
        // m_values and the quiz's answers names the same question.
        m_sliders.append(slider);
        m_values.append(value);
    }

    m_seeResult = new widgets::BusyButton(account_ui::buttonText(t.seeResult), page);
    m_seeResult->setObjectName(QStringLiteral("seeResult"));
    m_seeResult->setMinimumHeight(44);
    account_ui::styleFilled(m_seeResult);
    column->addWidget(m_seeResult);
    column->addStretch(1);
    // The click only asks the quiz to submit; the busy state and the switch to the result page
    // come back through sync.
    connect(m_seeResult, &QPushButton::clicked, this, [this] { m_quiz->submit(); });
    return page;
}

QWidget *AssessmentQuizScreen::buildResult(QWidget *parent)
{
    const AssessmentQuizScreenContent &t = assessmentQuizTexts();
    auto *page = new QWidget(parent);
    QVBoxLayout *column = pageColumn(page, kQuizColumnWidth);
    column->addSpacing(theme_space::top);

    m_score = quizLabel(QString(), QStringLiteral("color: {brand}; font-size: 64px; font-weight: bold;"), page);
    m_score->setObjectName(QStringLiteral("assessmentScore"));
    m_score->setAlignment(Qt::AlignCenter);
    column->addWidget(m_score);
    auto *outOf = quizLabel(t.outOf100,
                              QStringLiteral("color: {muted}; font-size: 12px; font-weight: 600;"), page);
    // Spaced letters here stand in for the letter spacing that style sheets lack.
    spaceQuizLetters(outOf, 3);
    outOf->setObjectName(QStringLiteral("assessmentOutOf"));
    outOf->setAlignment(Qt::AlignCenter);
    column->addWidget(outOf);
    column->addSpacing(theme_space::section);
    m_message = quizLabel(QString(), QStringLiteral("color: {heading}; font-size: 16px;"), page);
    m_message->setObjectName(QStringLiteral("assessmentMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    column->addWidget(m_message);
    column->addSpacing(theme_space::section);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(theme_space::block);
    m_retake = new QPushButton(account_ui::buttonText(t.retake), page);
    m_retake->setObjectName(QStringLiteral("retakeTest"));
    m_retake->setMinimumHeight(44);
    account_ui::styleOutlined(m_retake);
    m_tryAnother = new QPushButton(account_ui::buttonText(t.tryAnother), page);
    m_tryAnother->setObjectName(QStringLiteral("tryAnotherTest"));
    m_tryAnother->setMinimumHeight(44);
    account_ui::styleFilled(m_tryAnother);
    buttons->addWidget(m_retake, 1);
    buttons->addWidget(m_tryAnother, 1);
    column->addLayout(buttons);
    column->addStretch(1);
    // Retake goes through the quiz; sync then shows whatever page and answers the quiz reports.
    connect(m_retake, &QPushButton::clicked, this, [this] { m_quiz->retake(); });
    // Pop returns to the screen beneath, which is the menu when the quiz was opened from a tile.
    connect(m_tryAnother, &QPushButton::clicked, this, [] { routerProvider().pop(); });
    return page;
}

QWidget *AssessmentQuizScreen::buildNotFound(QWidget *parent)
{
    const AssessmentQuizScreenContent &t = assessmentQuizTexts();
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("assessmentNotFound"));
    QVBoxLayout *column = pageColumn(page, account_ui::kColumnMaxWidth);
    column->addSpacing(theme_space::top);
    auto *message = quizLabel(t.notFound, QStringLiteral("color: {heading}; font-size: 16px;"), page);
    message->setAlignment(Qt::AlignCenter);
    column->addWidget(message);
    auto *back = new QPushButton(account_ui::buttonText(t.backToMenu), page);
    back->setObjectName(QStringLiteral("backToAssessments"));
    back->setMinimumHeight(44);
    account_ui::styleFilled(back);
    column->addWidget(back);
    column->addStretch(1);
    // Leaves for the menu by its route, replacing this screen rather than popping.
    connect(back, &QPushButton::clicked, this, [] { routerProvider().pushReplacement(QStringLiteral("/student/assessment")); });
    return page;
}

void AssessmentQuizScreen::sync()
{
    const QList<int> &answers = m_quiz->answers();
    // The loop stops at the shorter of the two lists, so a size mismatch leaves the extra sliders
    // untouched.
    for (qsizetype i = 0; i < m_sliders.size() && i < answers.size(); ++i) {
        // setValue runs only on a difference: after a slider move the slider already holds the
        // value, and skipping avoids a second valueChanged.
        if (m_sliders[i]->value() != answers[i]) {
            m_sliders[i]->setValue(answers[i]);
        }
        // The number label is refreshed every time, including on the first sync before any move.
        m_values[i]->setText(QString::number(answers[i]));
    }
    m_seeResult->setBusy(m_quiz->submitting());
    // Score and message are written before the page switch, so the result page never appears with
    // old text.
    if (m_quiz->showResult()) {
        m_score->setText(QString::number(m_quiz->score()));
        m_message->setText(m_quiz->resultMessage());
        m_pages->setCurrentWidget(m_resultPage);
    } else {
        m_pages->setCurrentWidget(m_questionsPage);
    }
}

} // namespace lumivra
