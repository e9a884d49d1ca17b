/*
 * Lays a page over a screen and keeps it there. cover reparents and shows the page, and a
 * CoverPage owned by the page filters the screen's resize events to stretch the page to match.
 */
#include "core/widgets/account/CoverPage.h"

#include <QEvent>
#include <QWidget>

namespace lumivra {

CoverPage::CoverPage(QWidget *page, QWidget *screen) : QObject(page), m_page(page)
{
    screen->installEventFilter(this);
}

void CoverPage::cover(QWidget *page, QWidget *screen)
{
    page->setParent(screen);
    page->setAttribute(Qt::WA_StyledBackground);
    page->setAutoFillBackground(true);
    new CoverPage(page, screen);
    page->setGeometry(screen->rect());
    page->show();
    page->raise();
}

bool CoverPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == m_page->parentWidget()) {
        m_page->setGeometry(m_page->parentWidget()->rect());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumivra
