/*
 * A dimmed backdrop covers the whole window, with a white panel rising from the bottom. open
 * builds it on the window of any widget and animates it in, and window resizes re-place the panel
 * without animation. A click outside the panel or Escape goes through dismiss, which emits
 * dismissed once and closes the sheet; closing deletes it.
 */
#include "core/widgets/kit/BottomSheet.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumivra::widgets {

namespace {
constexpr int kSheetMaxWidth = 640;
constexpr int kAnimationMs = 220;
} // namespace

BottomSheet *BottomSheet::open(QWidget *anyWidget, const QString &title, QWidget *content, bool tall)
{
    // The parent is the top-level window, so the backdrop covers all of it whichever widget asked.
    auto *sheet = new BottomSheet(anyWidget->window(), title, content, tall);
    sheet->show();
    sheet->raise();
    // Focus on the backdrop lets Escape reach keyPressEvent.
    sheet->setFocus();
    sheet->place(true);
    return sheet;
}

BottomSheet::BottomSheet(QWidget *window, const QString &title, QWidget *content, bool tall)
    : QWidget(window), m_panel(new QWidget(this)), m_tall(tall)
{
    setObjectName(QStringLiteral("BottomSheetBackdrop"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    m_panel->setObjectName(QStringLiteral("BottomSheet"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(QStringLiteral(
        "QWidget#BottomSheet { background: white; border-top-left-radius: %1; border-top-right-radius: %1; }")
                               .arg(cssPx(theme_radius::panel)));
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(theme_space::section, theme_space::block, theme_space::section, theme_space::section);
    auto *handle = new QWidget(m_panel);
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(themeStyle(QStringLiteral("background: {borderStrong}; border-radius: %1;"))
                              .arg(cssPx(theme_radius::roundEnds(4))));
    layout->addWidget(handle, 0, Qt::AlignHCenter);
    if (!title.isEmpty()) {
        auto *heading = new QLabel(title, m_panel);
        heading->setObjectName(QStringLiteral("BottomSheetTitle"));
        QFont font = heading->font();
        font.setPointSizeF(font.pointSizeF() * 1.25);
        font.setBold(true);
        heading->setFont(font);
        layout->addWidget(heading);
    }
    // Tall content scrolls inside a panel fixed at 85% of the window height; short content is laid
    // out directly and the panel takes its own height, up to 90%.
    if (tall) {
        auto *scroll = new QScrollArea(m_panel);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(content);
        layout->addWidget(scroll, 1);
    } else {
        content->setParent(m_panel);
        layout->addWidget(content);
    }
    window->installEventFilter(this);
}

void BottomSheet::place(bool animate)
{
    QWidget *window = parentWidget();
    setGeometry(window->rect());
    // For example, an 800 by 600 window gives a 640-wide panel at x 80; a short sheet with a
    // 300-pixel hint stays 300 high at y 300, while a tall one is 510 high at y 90.
    const int width = std::min(kSheetMaxWidth, window->width());
    int height = m_panel->sizeHint().height();
    const int maxHeight = int(window->height() * (m_tall ? 0.85 : 0.9));
    height = m_tall ? maxHeight : std::min(height, maxHeight);
    const QRect target((window->width() - width) / 2, window->height() - height, width, height);
    if (!animate) {
        m_panel->setGeometry(target);
        return;
    }
    // The panel starts one full height lower, just below the window's bottom edge, and slides up
    // to the target.
    m_panel->setGeometry(target.translated(0, height));
    auto *rise = new QPropertyAnimation(m_panel, "geometry", m_panel);
    rise->setDuration(kAnimationMs);
    rise->setEndValue(target);
    rise->setEasingCurve(QEasingCurve::OutCubic);
    // DeleteWhenStopped frees each animation after it finishes.
    rise->start(QAbstractAnimation::DeleteWhenStopped);
}

void BottomSheet::dismiss()
{
    // Guards against a second click or Escape while closing, so dismissed is emitted only once.
    if (m_closing) {
        return;
    }
    m_closing = true;
    Q_EMIT dismissed();
    close();
}

bool BottomSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        place(false);
    }
    return QWidget::eventFilter(watched, event);
}

void BottomSheet::mousePressEvent(QMouseEvent *event)
{
    // A press on the panel's empty area can propagate up here, so the geometry check keeps it from
    // dismissing the sheet.
    if (!m_panel->geometry().contains(event->position().toPoint())) {
        dismiss();
    }
}

void BottomSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BottomSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The translucent dark fill dims the window behind the panel.
    painter.fillRect(rect(), QColor(15, 23, 42, 110));
}

} // namespace lumivra::widgets
