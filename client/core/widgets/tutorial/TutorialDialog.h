#pragma once

#include "core/widgets/tutorial/TutorialStep.h"

#include <QDialog>

#include <qcoro/qcorotask.h>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVariantAnimation;

namespace lumivra::widgets {

// Swipeable pages with dots and Skip / Back / Next (Done on the last page).
class TutorialDialog final : public QDialog {
    Q_OBJECT
public:
    TutorialDialog(const QString &languageCode, TutorialSteps steps, QWidget *parent = nullptr);

    [[nodiscard]] int currentPage() const { return m_page; }
    void goToPage(int page);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();

    TutorialSteps m_steps;
    const TutorialChromeContent &m_chrome;
    int m_page = 0;
    QStackedWidget *m_pages;
    QWidget *m_dots;
    QPushButton *m_back;
    QPushButton *m_next;
    QPoint m_pressAt;
};

// Opens the tutorial and completes when it closes; does nothing for no steps.
QCoro::Task<void> showPortalTutorial(QWidget *parent, const QString &languageCode, TutorialSteps steps);

} // namespace lumivra::widgets
