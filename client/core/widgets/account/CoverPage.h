#pragma once

#include <QObject>

class QWidget;

namespace lumivra {

// Keeps a page opened on top of a screen (not a route of its own) exactly
// covering that screen, following its size, and shows it.
class CoverPage final : public QObject {
    Q_OBJECT
public:
    static void cover(QWidget *page, QWidget *screen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CoverPage(QWidget *page, QWidget *screen);
    QWidget *m_page;
};

} // namespace lumivra
