/*
 * A transparent scroll area whose single content widget is swapped among a busy indicator, a
 * message and a centred column of items. An event filter on its viewport turns pull-downs at the
 * top into refreshRequested signals. Each show* method builds a fresh canvas and hands it to
 * replaceContent, which deletes the previous canvas later; column() is null unless items are
 * shown. A drag counts once it moves 80 pixels below a press that began at the top, and wheel
 * scrolling counts after 360 eighths of a degree upward at the top.
 */
#include "core/widgets/kit/RefreshableList.h"

#include "core/theme/ThemeMetrics.h"
#include "core/widgets/portal/PortalHomeLayout.h"

#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace lumivra {

namespace {
constexpr int kPullDistance = 80;       // pixels dragged down at the top
// 360 eighths of a degree is 45 degrees, or three standard 120-unit wheel notches.
constexpr int kOverscrollDistance = 360; // wheel eighths of a degree past the top
constexpr int kColumnWidth = 640;
} // namespace

RefreshableList *RefreshableList::fillScreen(QWidget *screen, const QString &title)
{
    auto *layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(portal_home::backdropAppBar(screen, title));
    auto *list = new RefreshableList(screen);
    // Stretch 1 gives the list all height left below the app bar.
    layout->addWidget(list, 1);
    return list;
}

RefreshableList::RefreshableList(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("RefreshableList"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QScrollArea, #listCanvas { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    viewport()->installEventFilter(this);
    // A new list starts in the busy state and shows the indicator until content arrives.
    showBusy();
}

bool RefreshableList::atTop() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->minimum();
}

bool RefreshableList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press arms a pull only when the list is already scrolled to the top; otherwise
            // later moves are ignored.
            m_pressAt = atTop() ? std::optional(static_cast<QMouseEvent *>(event)->position().toPoint()) : std::nullopt;
            m_pulled = false;
            break;
        case QEvent::MouseMove:
            // m_pulled limits each press to one refresh, however far the drag continues.
            if (m_pressAt && !m_pulled
                && static_cast<QMouseEvent *>(event)->position().toPoint().y() - m_pressAt->y() >= kPullDistance) {
                m_pulled = true;
                Q_EMIT refreshRequested();
            }
            break;
        case QEvent::MouseButtonRelease:
            m_pressAt.reset();
            break;
        case QEvent::Wheel: {
            const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
            // Positive deltas scroll up. Only consecutive upward wheel events at the top add up,
            // and any other wheel event resets the count. For example, three 120-unit notches
            // reach 360 and emit once, then the count starts over.
            if (delta > 0 && atTop()) {
                m_overscroll += delta;
                if (m_overscroll >= kOverscrollDistance) {
                    m_overscroll = 0;
                    Q_EMIT refreshRequested();
                }
            } else {
                m_overscroll = 0;
            }
            break;
        }
        default:
            break;
        }
    }
    // Events are passed on, not consumed, so the scroll area still scrolls normally.
    return QScrollArea::eventFilter(watched, event);
}

void RefreshableList::replaceContent(QWidget *content)
{
    content->setObjectName(QStringLiteral("listCanvas"));
    content->setAutoFillBackground(false);
    // takeWidget detaches the old content without deleting it. It is removed with deleteLater
    // after the new content is installed.
    QWidget *old = takeWidget();
    setWidget(content);
    if (old != nullptr) {
        old->deleteLater();
    }
}

void RefreshableList::showBusy()
{
    auto *canvas = new QWidget;
    auto *layout = new QVBoxLayout(canvas);
    auto *progress = new QProgressBar(canvas);
    progress->setObjectName(QStringLiteral("listBusy"));
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setMaximumWidth(160);
    layout->addStretch(1);
    layout->addWidget(progress, 0, Qt::AlignCenter);
    layout->addStretch(1);
    // Cleared because the previous column, if any, is scheduled for deletion with its canvas.
    m_column = nullptr;
    replaceContent(canvas);
}

void RefreshableList::showMessage(const QString &text)
{
    auto *canvas = new QWidget;
    auto *layout = new QVBoxLayout(canvas);
    layout->setContentsMargins(theme_space::page, theme_space::page, theme_space::page, theme_space::page);
    auto *label = new QLabel(text, canvas);
    label->setObjectName(QStringLiteral("listMessage"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 15px; font-weight: 600;").arg(portal_home::onBackdropColor().name()));
    layout->addStretch(1);
    layout->addWidget(label);
    layout->addStretch(1);
    m_column = nullptr;
    replaceContent(canvas);
}

void RefreshableList::showItems(const QList<QWidget *> &items)
{
    auto *canvas = new QWidget;
    auto *row = new QHBoxLayout(canvas);
    row->setContentsMargins(theme_space::inset, theme_space::block, theme_space::inset, theme_space::page);
    auto *column = new QWidget(canvas);
    column->setObjectName(QStringLiteral("listColumn"));
    column->setMaximumWidth(kColumnWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(theme_space::gap);
    for (QWidget *item : items) {
        // Reparenting into the column gives the column ownership of the items.
        item->setParent(column);
        columnLayout->addWidget(item);
    }
    columnLayout->addStretch(1);
    row->addStretch(1);
    // Stretch 100 against 1 on each side gives the column nearly all the width up to its 640-pixel
    // maximum. Beyond that, the side stretches centre it.
    row->addWidget(column, 100);
    row->addStretch(1);
    // Points into the new canvas and stays valid until the next show* call replaces it.
    m_column = column;
    replaceContent(canvas);
}

} // namespace lumivra
