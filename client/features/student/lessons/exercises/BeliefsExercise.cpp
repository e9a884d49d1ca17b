/*
 * Widget screen for the beliefs lesson, in which LessonExerciseScreen asks buildStep for each step
 * index. Each step builder wires its controls to m_state and calls refresh() after every change.
 * Texts are looked up in the current locale each time they are needed. complete() saves the three
 * reasons as one belief, then awards self XP and lesson completion, checking a QPointer after each
 * await in case the screen was destroyed. afterFinish shows a saved message only when a user was
 * signed in.
 */
#include "features/student/lessons/exercises/BeliefsExercise.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/MessageBar.h"
#include "features/shared/lesson_player/ExerciseWidgets.h"
#include "features/shared/lesson_player/LessonColors.h"
#include "features/student/beliefs/data/BeliefsProviders.h"
#include "features/student/beliefs/data/BeliefsRepository.h"
#include "features/student/lessons/exercises/content/BeliefsExerciseContent.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace lumivra {

using namespace exercise_ui;

namespace {

// The roof step scales this by 1 + years/10, so 0 years draws at 64px and 10 years at 128px; the
// minimum height of 148 fits the largest size.
constexpr int kTreeBasePx = 64;

} // namespace

BeliefsExercise::BeliefsExercise(QWidget *parent)
    : LessonExerciseScreen(QStringLiteral("beliefs"),
                           QString::fromUtf8(beliefsExerciseContentFor(localeProvider().languageCode().toStdString()).title),
                           BeliefsExerciseState::StepCount, parent)
{
    setObjectName(QStringLiteral("BeliefsExercise"));
    start();
}

const BeliefsExerciseContent &BeliefsExercise::texts() const
{
    return beliefsExerciseContentFor(localeProvider().languageCode().toStdString());
}

QString BeliefsExercise::progressLabel() const
{
    // stepNames is indexed directly by step(), so it needs an entry for every step up to
    // StepCount.
    return QString::fromUtf8(texts().stepNames[std::size_t(step())]);
}

QString BeliefsExercise::busyLabel() const
{
    return QString::fromUtf8(texts().savingLabel);
}

QWidget *BeliefsExercise::buildStep(int index)
{
    // Every index above 2 falls through to the last step.
    switch (index) {
    case 0:
        return structureStep();
    case 1:
        return foundationStep();
    case 2:
        return roofStep();
    default:
        return buildYoursStep();
    }
}

QWidget *BeliefsExercise::structureStep()
{
    const BeliefsExerciseContent &c = texts();
    QVBoxLayout *column = nullptr;
    QWidget *body = stepBody(&column);
    column->addWidget(text(QString::fromUtf8(c.structureIntro), TextStyle::Bold));
    auto *form = new QFormLayout;
    form->setSpacing(theme_space::block);
    for (std::size_t part = 0; part < c.houseParts.size(); ++part) {
        auto *choice = new QComboBox(body);
        choice->setObjectName(QStringLiteral("housePart%1").arg(part));
        choice->setMinimumHeight(36);
        // Entry 0 is a blank placeholder, so combo index i means answer i-1, and a stored answer k
        // is shown at index k+1.
        choice->addItem(QString());
        for (const char *answer : c.houseAnswers) {
            choice->addItem(QString::fromUtf8(answer));
        }
        // The saved choice is restored before connect, so the handler does not fire here; it would
        // otherwise reach m_houseError before that label exists.
        if (m_state.houseChoices[part]) {
            choice->setCurrentIndex(*m_state.houseChoices[part] + 1);
        }
        // The error shows only for a complete but wrong match, never while some parts are still
        // blank.
        connect(choice, &QComboBox::currentIndexChanged, this, [this, part](int index) {
            m_state.houseChoices[part] = index > 0 ? std::optional<int>(index - 1) : std::nullopt;
            m_houseError->setVisible(m_state.houseMatch() == HouseMatch::Wrong);
            refresh();
        });
        form->addRow(text(QString::fromUtf8(c.houseParts[part]), TextStyle::Bold), choice);
    }
    column->addLayout(form);
    m_houseError = verdict(QString::fromUtf8(c.notQuite), false);
    m_houseError->setObjectName(QStringLiteral("houseError"));
    m_houseError->setVisible(m_state.houseMatch() == HouseMatch::Wrong);
    column->addWidget(m_houseError);
    column->addStretch();
    return body;
}

QWidget *BeliefsExercise::foundationStep()
{
    const BeliefsExerciseContent &c = texts();
    QVBoxLayout *column = nullptr;
    QWidget *body = stepBody(&column);
    column->addWidget(text(QString::fromUtf8(c.foundationQuestion), TextStyle::Bold));
    QLabel *result = verdict(QString(), false);
    const auto card = [&](const MindsetThought &thought, bool growth) {
        QPushButton *button = optionButton(QString::fromUtf8(thought.thought));
        button->setObjectName(growth ? QStringLiteral("growthCard") : QStringLiteral("fixedCard"));
        // thought is captured by reference into the content struct, so that struct must outlive
        // the button; growth sets both the stored answer and the verdict colour.
        connect(button, &QPushButton::clicked, this, [this, growth, result, &thought = thought] {
            m_state.growthChosen = growth;
            setVerdict(result, QString::fromUtf8(thought.verdict), growth);
            result->show();
            // Every push button under result's parent is recoloured. Only the chosen card gets a
            // Right or Wrong look, depending on whether it is the growth card, and the other card
            // goes back to neutral.
            for (QPushButton *other : result->parentWidget()->findChildren<QPushButton *>()) {
                const bool isGrowth = other->objectName() == QLatin1String("growthCard");
                const bool chosen = m_state.growthChosen == isGrowth;
                applyLook(other, !chosen ? OptionLook::Neutral : (isGrowth ? OptionLook::Right : OptionLook::Wrong));
            }
            refresh();
        });
        column->addWidget(button);
    };
    card(c.fixedThought, false);
    card(c.growthThought, true);
    // Because of this reset, coming back to this step closes Next again until a card is picked.
    m_state.growthChosen.reset(); // a fresh step starts unanswered
    result->setVisible(false);
    column->addWidget(result);
    column->addStretch();
    return body;
}

QWidget *BeliefsExercise::roofStep()
{
    const BeliefsExerciseContent &c = texts();
    QVBoxLayout *column = nullptr;
    QWidget *body = stepBody(&column);
    column->addWidget(text(QString::fromUtf8(c.roofQuestion), TextStyle::Bold));
    const QString years = QString::fromUtf8(c.yearsWord);
    auto *caption = text(QString(), TextStyle::Title);
    caption->setObjectName(QStringLiteral("yearsCaption"));
    auto *slider = new QSlider(Qt::Horizontal, body);
    slider->setObjectName(QStringLiteral("orangeYears"));
    // The slider covers 0 to 10 years, and canAdvance needs at least MinYears.
    slider->setRange(0, 10);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setValue(m_state.orangeYears);
    auto *tree = bigSymbol(QString(), kTreeBasePx);
    tree->setObjectName(QStringLiteral("orangeTree"));
    tree->setMinimumHeight(kTreeBasePx * 2 + 20);
    auto *message = text(QString(), TextStyle::Bold);
    message->setObjectName(QStringLiteral("treeMessage"));
    message->setAlignment(Qt::AlignCenter);
    auto *growth = new QVariantAnimation(tree);
    growth->setDuration(300);
    connect(growth, &QVariantAnimation::valueChanged, tree, [tree](const QVariant &value) {
        tree->setStyleSheet(QStringLiteral("font-size: %1px;").arg(int(kTreeBasePx * value.toDouble())));
    });
    // The widget pointers and the years word are captured by value, so the lambda stays usable
    // after this function returns and inside the slider connection.
    const auto show = [=, this](int value, bool animate) {
        caption->setText(QStringLiteral("%1 %2").arg(value).arg(years));
        slider->setToolTip(caption->text());
        const TreeStage stage = BeliefsExerciseState::treeStage(value);
        tree->setText(QString::fromUtf8(BeliefsExerciseState::treePicture(stage)));
        message->setText(QString::fromUtf8(texts().treeMessages[std::size_t(stage)]));
        const double scale = 1.0 + value / 10.0;
        growth->stop();
        if (animate) {
            // An animated move starts from the size now on screen, even in the middle of a running
            // animation, so fast dragging does not jump. With no current value yet, it starts from
            // the target.
            growth->setStartValue(growth->currentValue().isValid() ? growth->currentValue() : QVariant(scale));
            growth->setEndValue(scale);
            growth->start();
        } else {
            // Both ends are set to the target and the font size is applied directly, because the
            // animation does not run on this path.
            growth->setStartValue(scale);
            growth->setEndValue(scale);
            tree->setStyleSheet(QStringLiteral("font-size: %1px;").arg(int(kTreeBasePx * scale)));
        }
    };
    // The first draw is not animated, so the tree appears at its stored size at once.
    show(m_state.orangeYears, false);
    connect(slider, &QSlider::valueChanged, this, [this, show](int value) {
        m_state.orangeYears = value;
        show(value, true);
        refresh();
    });
    column->addWidget(slider);
    column->addWidget(caption);
    column->addWidget(tree);
    column->addWidget(message);
    column->addStretch();
    return body;
}

QWidget *BeliefsExercise::buildYoursStep()
{
    const BeliefsExerciseContent &c = texts();
    QVBoxLayout *column = nullptr;
    QWidget *body = stepBody(&column);
    column->addWidget(text(QString::fromUtf8(c.buildIntro), TextStyle::Bold));
    for (std::size_t i = 0; i < c.buildLabels.size(); ++i) {
        column->addWidget(text(QString::fromUtf8(c.buildLabels[i]), TextStyle::Bold));
        // Field i reads and writes reasons[i], which holds three entries, so buildLabels must not
        // have more than three.
        auto *field = new QLineEdit(m_state.reasons[i], body);
        field->setObjectName(QStringLiteral("reason%1").arg(i));
        field->setMinimumHeight(38);
        connect(field, &QLineEdit::textChanged, this, [this, i](const QString &value) {
            m_state.reasons[i] = value;
            refresh();
        });
        column->addWidget(field);
    }
    column->addStretch();
    return body;
}

QCoro::Task<void> BeliefsExercise::complete()
{
    // With no user id nothing is saved, and m_signedIn set to false later suppresses the saved
    // message.
    const std::optional<QString> userId = currentUserIdProvider().value();
    if (!userId) {
        m_signedIn = false; // a test run: nothing to save, the exercise just closes
        co_return;
    }
    // Everything used after an await is copied into locals first, because the screen may be
    // destroyed while the coroutine is suspended.
    const QString studentId = *userId;
    const std::array<QString, 3> reasons = m_state.reasons; // the answers stay on screen if anything fails
    const QString title = QString::fromUtf8(texts().firstBeliefTitle);
    const int selfXp = m_state.selfXp();
    const StudentXpAwarder awarder = this->awarder();
    QPointer<BeliefsExercise> self(this);
    m_state.saving = true;
    // This guard clears saving on every way out of the coroutine, early returns included, but only
    // if the screen still exists.
    struct SavingOff {
        QPointer<BeliefsExercise> screen;
        ~SavingOff()
        {
            if (screen) {
                screen->m_state.saving = false;
            }
        }
    } savingOff{self};

    // m_savedBeliefId and m_selfXpGiven let a repeat call skip the parts that already succeeded,
    // so a later call does not add a second belief or award the XP twice. addBelief receives the
    // trimmed reasons in the order 1, 2, 0.
    if (!m_savedBeliefId) {
        const QString beliefId = co_await beliefsRepositoryProvider().addBelief(
            reasons[1].trimmed(), reasons[2].trimmed(), reasons[0].trimmed(), studentId, title);
        if (!self) {
            co_return;
        }
        m_savedBeliefId = beliefId;
        beliefsProvider().invalidate();
    }
    // selfXp is 3 for each non-blank reason, so three filled reasons give 9.
    if (selfXp > 0 && !m_selfXpGiven) {
        co_await awarder.awardSelfXp(selfXp, QString::fromLatin1(kBeliefReasonAdded), studentId);
        if (!self) {
            co_return;
        }
        m_selfXpGiven = true;
    }
    // No flag guards this award, so it runs on every call that gets this far, and nothing on the
    // screen is touched after it.
    co_await awarder.awardLessonCompletion(QStringLiteral("beliefs"));
}

void BeliefsExercise::afterFinish()
{
    // The message depends on m_signedIn, but the base afterFinish runs in both cases.
    if (m_signedIn) {
        widgets::MessageBar::show(this, QString::fromUtf8(texts().savedMessage));
    }
    LessonExerciseScreen::afterFinish();
}

} // namespace lumivra
