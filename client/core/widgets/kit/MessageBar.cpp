/*
 * Shows a toast-like label near the bottom of a window, with one bar reused per window. show()
 * finds an existing bar among the window's direct children or creates one, then sets the text,
 * places and raises it, and restarts its single-shot hide timer. An event filter on the window
 * re-places the bar on every resize, keeping it centred and within its width limit.
 */
#include "core/widgets/kit/MessageBar.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include <QEvent>
#include <QTimer>

namespace lumivra::widgets {

namespace {
constexpr int kMargin = 16;
constexpr int kBarMaxWidth = 560;
} // namespace

MessageBar::MessageBar(QWidget *window) : QLabel(window), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("MessageBar"));
    setWordWrap(true);
    setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    setStyleSheet(themeStyle(QStringLiteral("QLabel#MessageBar { background: {headingSoft}; color: white;"
                                            " border-radius: %1; padding: 12px 16px; }"))
                      .arg(cssPx(theme_radius::box)));
    m_timer->setSingleShot(true);
    // The timeout only hides the bar, so later show() calls reuse the same widget.
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
}

MessageBar *MessageBar::show(QWidget *anyWidget, const QString &message, int durationMs)
{
    QWidget *window = anyWidget->window();
    // Only direct children are searched, so each bar belongs to the window it was created on.
    auto *bar = window->findChild<MessageBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (bar == nullptr) {
        bar = new MessageBar(window);
    }
    bar->setText(message);
    bar->place();
    bar->raise();
    // The qualified call is needed because this class's static show() hides QWidget::show().
    bar->QLabel::show();
    // start() restarts a running timer, so each new message gets the full duration.
    bar->m_timer->start(durationMs);
    return bar;
}

bool MessageBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
    }
    return QLabel::eventFilter(watched, event);
}

void MessageBar::place()
{
    QWidget *window = parentWidget();
    // The width is at most 560 and leaves 16 pixels on each side. For example, a 400-wide window
    // gives 368, and a window narrower than 32 is clamped to zero.
    const int width = std::min(kBarMaxWidth, window->width() - 2 * kMargin);
    setFixedWidth(std::max(0, width));
    adjustSize();
    // Centred horizontally, with the bottom edge 16 pixels above the window's.
    move((window->width() - this->width()) / 2, window->height() - height() - kMargin);
}

} // namespace lumivra::widgets
