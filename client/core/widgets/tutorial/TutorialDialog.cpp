/*
 * Shows tutorial steps one page at a time in a modal dialog: a stacked widget with one page per
 * step, a dot per step, and Skip, Back and Next/Done buttons under a close button. Every way of
 * moving between pages (the buttons, a horizontal drag of at least 60 pixels, or the arrow keys)
 * goes through goToPage, which ignores out-of-range targets and repaints the buttons and dots.
 * Close, Skip and Done on the last page all accept. showPortalTutorial opens the dialog, waits for
 * its `finished` signal, and only then deletes it.
 */
#include "core/widgets/tutorial/TutorialDialog.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/portal/ActionTile.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

namespace lumivra::widgets {

namespace {

// A fixed height keeps the dialog from resizing between steps that have different amounts of text.
constexpr int kPageHeight = 260;
// The smallest horizontal drag, in pixels, that turns the page.
constexpr int kSwipeThreshold = 60;

QWidget *makePage(const TutorialStep &step, QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(theme_space::block);
    auto *badge = new QLabel(page);
    badge->setFixedSize(64, 64);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(materialPixmap(step.icon, QColor(kBrandColor), 32, page->devicePixelRatioF()));
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: %2;").arg(cssRgba(theme_colors::brand, 0.10))
                             .arg(cssPx(theme_radius::roundEnds(64))));
    layout->addWidget(badge, 0, Qt::AlignHCenter);
    auto *title = new QLabel(step.title, page);
    title->setObjectName(QStringLiteral("TutorialTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(20);
    title->setFont(titleFont);
    layout->addWidget(title);
    auto *body = new QLabel(step.body, page);
    body->setObjectName(QStringLiteral("TutorialBody"));
    body->setAlignment(Qt::AlignCenter);
    body->setWordWrap(true);
    QFont bodyFont = body->font();
    bodyFont.setPointSize(13);
    body->setFont(bodyFont);
    layout->addWidget(body);
    return page;
}

} // namespace

TutorialDialog::TutorialDialog(const QString &languageCode, TutorialSteps steps, QWidget *parent)
    : QDialog(parent), m_steps(std::move(steps)), m_chrome(tutorialChromeFor(languageCode)),
      m_pages(new QStackedWidget(this)), m_dots(new QWidget(this)), m_back(new QPushButton(this)),
      m_next(new QPushButton(this))
{
    setObjectName(QStringLiteral("TutorialDialog"));
    setModal(true);
    setMinimumWidth(420);
    setStyleSheet(QStringLiteral("QDialog#TutorialDialog { background: white; border-radius: %1; }")
                      .arg(cssPx(theme_radius::dialog)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme_space::section, theme_space::block, theme_space::section, theme_space::inset);

    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("TutorialClose"));
    close->setIcon(materialIcon(QStringLiteral("close"), QColor(theme_colors::muted), 22));
    close->setToolTip(QString::fromUtf8(m_chrome.close));
    close->setAutoRaise(true);
    // Close and Skip both accept the dialog; the awaiting caller only waits for `finished` and
    // does not look at the result.
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    closeRow->addWidget(close);
    layout->addLayout(closeRow);

    m_pages->setFixedHeight(kPageHeight);
    for (const TutorialStep &step : m_steps) {
        m_pages->addWidget(makePage(step, m_pages));
    }
    layout->addWidget(m_pages);

    auto *dotsLayout = new QHBoxLayout(m_dots);
    dotsLayout->setAlignment(Qt::AlignCenter);
    dotsLayout->setSpacing(theme_space::small);
    // Dots are created in step order, so dot i belongs to page i, which refresh relies on.
    for (size_t index = 0; index < m_steps.size(); ++index) {
        auto *dot = new QWidget(m_dots);
        dot->setFixedSize(7, 7);
        dotsLayout->addWidget(dot);
    }
    layout->addWidget(m_dots);

    auto *buttons = new QHBoxLayout;
    auto *skip = new QPushButton(QString::fromUtf8(m_chrome.skip), this);
    skip->setObjectName(QStringLiteral("TutorialSkip"));
    skip->setFlat(true);
    connect(skip, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(skip);
    buttons->addStretch(1);
    m_back->setObjectName(QStringLiteral("TutorialBack"));
    m_back->setText(QString::fromUtf8(m_chrome.back));
    m_back->setFlat(true);
    // On the first page the Back button is hidden, and goToPage would also ignore -1.
    connect(m_back, &QPushButton::clicked, this, [this] { goToPage(m_page - 1); });
    buttons->addWidget(m_back);
    m_next->setObjectName(QStringLiteral("TutorialNext"));
    m_next->setProperty("primary", true);
    m_next->setDefault(true);
    connect(m_next, &QPushButton::clicked, this, [this] {
        // On the last page Next accepts the dialog. For example, with 3 steps on page 2, 2 + 1 >=
        // 3 closes it.
        if (m_page + 1 >= int(m_steps.size())) {
            accept();
        } else {
            goToPage(m_page + 1);
        }
    });
    buttons->addWidget(m_next);
    layout->addLayout(buttons);
    refresh();
}

void TutorialDialog::goToPage(int page)
{
    // Targets out of range and the current page are ignored, so drags and keys at either end do
    // nothing.
    if (page < 0 || page >= int(m_steps.size()) || page == m_page) {
        return;
    }
    m_page = page;
    m_pages->setCurrentIndex(page);
    // Fade the new page in over 250 ms with an ease-out curve.
    auto *effect = new QGraphicsOpacityEffect(m_pages->currentWidget());
    m_pages->currentWidget()->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(250);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    // The animation is parented to the effect and also deletes itself when it stops.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    refresh();
}

void TutorialDialog::refresh()
{
    // On the last page, Next reads Done and Back shows only after the first page.
    const bool last = m_page + 1 >= int(m_steps.size());
    m_next->setText(QString::fromUtf8(last ? m_chrome.done : m_chrome.next));
    m_back->setVisible(m_page > 0);
    // Only the direct children of the dots widget are restyled; these are exactly the dot widgets.
    const auto dots = m_dots->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (int index = 0; index < dots.size(); ++index) {
        dots[index]->setStyleSheet(QStringLiteral("background: %1; border-radius: %2;")
                                       .arg(cssColor(index == m_page ? theme_colors::brand : theme_colors::borderStrong))
                                       .arg(cssPx(theme_radius::roundEnds(7))));
    }
}

void TutorialDialog::mousePressEvent(QMouseEvent *event)
{
    m_pressAt = event->position().toPoint();
    QDialog::mousePressEvent(event);
}

void TutorialDialog::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the horizontal distance counts. For example, a drag from x = 300 to x = 220 gives dx =
    // -80 and moves to the next page, while dx = -40 does nothing.
    const int dx = event->position().toPoint().x() - m_pressAt.x();
    if (dx <= -kSwipeThreshold) {
        goToPage(m_page + 1);
    } else if (dx >= kSwipeThreshold) {
        goToPage(m_page - 1);
    }
    // The base handler still runs after a swipe.
    QDialog::mouseReleaseEvent(event);
}

void TutorialDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Right) {
        goToPage(m_page + 1);
        return;
    }
    if (event->key() == Qt::Key_Left) {
        goToPage(m_page - 1);
        return;
    }
    // Other keys go to QDialog, where Escape rejects the dialog and still ends the wait with
    // `finished`.
    QDialog::keyPressEvent(event);
}

QCoro::Task<void> showPortalTutorial(QWidget *parent, const QString &languageCode, TutorialSteps steps)
{
    // With no steps no dialog is made, and the task completes at once.
    if (steps.empty()) {
        co_return;
    }
    // Deleted after the wait, not on close: the signal that resumes the wait arrives later and is
    // lost with a dialog that deleted itself, and the caller's next steps would never run.
    QPointer<TutorialDialog> dialog = new TutorialDialog(languageCode, std::move(steps), parent);
    // open() returns immediately, so the wait below is what makes the task complete only when the
    // dialog closes.
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
    // The dialog may already be gone, for example if its parent was destroyed during the wait.
    if (dialog) {
        dialog->deleteLater();
    }
}

} // namespace lumivra::widgets
