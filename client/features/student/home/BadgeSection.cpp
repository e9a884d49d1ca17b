/*
 * A tappable badge column. The constructor takes ownership of the mark, stacks it above a caption
 * and a value, and keeps the tap callback. Mouse release and the activation keys both go through
 * tap(). Subclasses supply the mark and the callback through the protected constructor.
 */
#include "features/student/home/BadgeSection.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace lumivra {

BadgeSection::BadgeSection(QWidget *mark, const QString &caption, const QString &value, std::function<void()> onTap,
                           QWidget *parent)
    : QWidget(parent), m_caption(new QLabel(caption, this)), m_value(new QLabel(value, this)),
      m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
    // Strong focus lets the column take keyboard focus, which keyPressEvent needs in order to
    // receive Return, Enter or Space.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(theme_space::tight, theme_space::list, theme_space::tight, theme_space::list);
    column->setSpacing(theme_space::tight);
    // Reparenting makes this widget own the mark, even if it was created without a parent.
    mark->setParent(this);
    column->addWidget(mark, 0, Qt::AlignHCenter);

    QFont captionFont = m_caption->font();
    captionFont.setPixelSize(11);
    captionFont.setBold(true);
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    m_caption->setFont(captionFont);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setStyleSheet(themeStyle(QStringLiteral("color: {white@170}; background: transparent;")));
    column->addWidget(m_caption);

    QFont valueFont = m_value->font();
    valueFont.setPixelSize(17);
    valueFont.setBold(true);
    m_value->setFont(valueFont);
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    column->addWidget(m_value);
}

QString BadgeSection::caption() const { return m_caption->text(); }

QString BadgeSection::value() const { return m_value->text(); }

void BadgeSection::setValue(const QString &value) { m_value->setText(value); }

void BadgeSection::tap()
{
    // An empty callback makes a tap do nothing.
    if (m_onTap) {
        m_onTap();
    }
}

void BadgeSection::mouseReleaseEvent(QMouseEvent *event)
{
    // A left-button release inside the column counts as a tap. Any other release is handed to
    // QWidget.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        tap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void BadgeSection::keyPressEvent(QKeyEvent *event)
{
    // Return, Enter and Space activate the badge the way a click does. Other keys go to the base
    // class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        tap();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lumivra
