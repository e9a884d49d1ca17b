#pragma once

#include "features/shared/terms/content/TermsSection.h"

#include "CoroWaitQueue.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <span>

class QPushButton;
class QLabel;
class QScrollArea;

namespace lumivra {

// A legal text that must be scrolled to its end before the reader can confirm
// it. Opened over a screen; answers true when confirmed, false when closed
// any other way (back arrow, Escape, the screen going away).
class TermsViewerScreen final : public QWidget {
    Q_OBJECT
public:
    // Opens the viewer over `opener` and waits for the answer.
    static QCoro::Task<bool> open(QWidget *opener, QString title, std::span<const TermsSection> sections);

    TermsViewerScreen(QWidget *opener, const QString &title, std::span<const TermsSection> sections);
    ~TermsViewerScreen() override;

    [[nodiscard]] bool endReached() const { return m_endReached; }
    [[nodiscard]] QPushButton *confirmButton() const { return m_confirm; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }
    // Closes with the answer (true: confirmed).
    void finish(bool confirmed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Answer {
        std::optional<bool> value;
        CoroWaitQueue waiters;
    };

    void checkEnd();
    void markReached();

    std::shared_ptr<Answer> m_answer = std::make_shared<Answer>();
    QScrollArea *m_scroll;
    QLabel *m_hint;
    QPushButton *m_confirm;
    bool m_endReached = false;
    bool m_firstFrameChecked = false;
};

} // namespace lumivra
