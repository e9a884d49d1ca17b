/*
 * Frames one exercise step: an app bar, a progress row, a scrolling body and one action button
 * whose clicks are re-emitted as nextPressed. showStep updates the progress and the button, then
 * swaps in the new body. If an earlier body was on screen, it first snapshots the old viewport and
 * lays a fading picture of it over the new body. m_fade tracks that overlay through a QPointer, so
 * a later step can cut an unfinished fade short.
 */
#include "features/shared/lesson_player/ExerciseShell.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/account/AccountUi.h"
#include "features/shared/lesson_player/LessonColors.h"
#include "features/shared/lesson_player/content/LessonPlayerContent.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// The previous step's picture over the new one, fading out.
class FadeOverlay final : public QWidget {
public:
    // m_frames points at the shell's counter, which outlives the overlay because the overlay is a
    // descendant of the shell. Mouse transparency lets clicks reach the new body underneath.
    FadeOverlay(const QPixmap &picture, int *frames, QWidget *parent)
        : QWidget(parent), m_picture(picture), m_frames(frames)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Each paint during the fade adds one frame, so the count shows how often the animation
        // actually repainted.
        ++*m_frames;
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
    int *m_frames;
};

} // namespace

ExerciseShell::ExerciseShell(const QString &title, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ExerciseShell"));
    // Steps are full pages of text: they sit on a plain page, not over the seasonal backdrop.
    setAttribute(Qt::WA_StyledBackground);
    // The object-name selector keeps this background from cascading into child widgets.
    setStyleSheet(QStringLiteral("#ExerciseShell { background: %1; }").arg(lesson_colors::card().name()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(account_ui::appBar(this, title));

    auto *progressRow = new QHBoxLayout;
    progressRow->setContentsMargins(theme_space::section, theme_space::block, theme_space::section, theme_space::tight);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("exerciseProgress"));
    // A 0–1000 range keeps progress to a tenth of a percent instead of whole percent.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    m_progress->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: %3; }"
                                             "QProgressBar::chunk { background: %2; border-radius: %3; }")
                                  .arg(lesson_colors::track().name(), lesson_colors::heading().name())
                                  .arg(cssPx(theme_radius::roundEnds(6))));
    progressRow->addWidget(m_progress, 1);
    m_progressLabel = new QLabel(this);
    m_progressLabel->setObjectName(QStringLiteral("exerciseProgressLabel"));
    m_progressLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(lesson_colors::muted().name()));
    progressRow->addWidget(m_progressLabel);
    layout->addLayout(progressRow);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("exerciseScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    layout->addWidget(m_scroll, 1);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(theme_space::section, theme_space::gap, theme_space::section, theme_space::inset);
    m_button = new widgets::BusyButton(QString(), this);
    m_button->setObjectName(QStringLiteral("exerciseNext"));
    m_button->setMinimumHeight(44);
    account_ui::styleFilled(m_button);
    buttonRow->addWidget(m_button);
    layout->addLayout(buttonRow);
    connect(m_button, &QPushButton::clicked, this, &ExerciseShell::nextPressed);
}

void ExerciseShell::showStep(int stepIndex, int stepCount, const QString &progressLabel, QWidget *body, bool isLast,
                             const QString &nextLabel)
{
    // The snapshot must be taken before the old body is removed. It is skipped on the first step,
    // while the shell is hidden, or while the viewport has no width, and in those cases no fade
    // runs.
    QPixmap previous;
    if (m_body != nullptr && isVisible() && m_scroll->viewport()->width() > 0) {
        previous = m_scroll->viewport()->grab();
    }
    // Example: step index 2 of 5 gives 3 * 1000 / 5 = 600, so the bar is 60% full on the third
    // step. A zero step count shows an empty bar instead of dividing by zero.
    m_progress->setValue(stepCount > 0 ? (stepIndex + 1) * 1000 / stepCount : 0);
    m_progressLabel->setText(progressLabel);
    // m_isLast is set before setButtonLabel because the empty-label fallback reads it.
    m_isLast = isLast;
    setButtonLabel(nextLabel);

    // takeWidget hands the old body back without deleting it. deleteLater then destroys it once
    // control returns to the event loop.
    QWidget *old = m_scroll->takeWidget();
    if (old != nullptr) {
        old->deleteLater();
    }
    m_body = body;
    m_body->setObjectName(QStringLiteral("exerciseStepBody"));
    m_scroll->setWidget(m_body);
    if (!previous.isNull()) {
        crossFadeFrom(previous);
    }
}

void ExerciseShell::setButtonLabel(const QString &label)
{
    const ExerciseShellContent &texts = localized(exerciseShellContent(), localeProvider().languageCode());
    QString shown = label;
    // Example: an empty label on the last step shows the localized finish text. Any non-empty
    // label wins whatever m_isLast is.
    if (shown.isEmpty()) {
        shown = m_isLast ? texts.finish : texts.next;
    }
    m_button->setText(account_ui::buttonText(shown));
}

void ExerciseShell::setCanAdvance(bool canAdvance)
{
    // A busy button stays disabled even when the step may be left.
    m_button->setEnabled(canAdvance && !m_button->isBusy());
}

void ExerciseShell::setBusy(bool busy)
{
    m_button->setBusy(busy);
}

void ExerciseShell::crossFadeFrom(const QPixmap &previous)
{
    // A fade still running from a quick earlier step change is discarded, so overlays do not pile
    // up.
    if (m_fade) {
        m_fade->deleteLater();
    }
    m_fadeFrames = 0;
    // Because it is parented to the viewport and raised, the picture sits above the new body and
    // covers exactly the visible area.
    auto *overlay = new FadeOverlay(previous, &m_fadeFrames, m_scroll->viewport());
    overlay->setGeometry(m_scroll->viewport()->rect());
    auto *effect = new QGraphicsOpacityEffect(overlay);
    overlay->setGraphicsEffect(effect);
    overlay->show();
    overlay->raise();
    m_fade = overlay;
    // The effect and the animation are both children of the overlay. Deleting the overlay when the
    // animation finishes removes all three and clears m_fade.
    auto *animation = new QPropertyAnimation(effect, "opacity", overlay);
    animation->setDuration(CrossFadeMs);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    connect(animation, &QPropertyAnimation::finished, overlay, &QObject::deleteLater);
    animation->start();
}

} // namespace lumivra
