#pragma once

#include <QLabel>

class QTimer;

namespace lumivra::widgets {

// A transient message at the bottom of the window, announcing the result of an
// action outside a form. One bar per window; a new message replaces the old.
class MessageBar final : public QLabel {
    Q_OBJECT
public:
    static constexpr int kDefaultDurationMs = 4000;

    // Shows `message` at the bottom of `anyWidget`'s window.
    static MessageBar *show(QWidget *anyWidget, const QString &message, int durationMs = kDefaultDurationMs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MessageBar(QWidget *window);
    void place();

    QTimer *m_timer;
};

} // namespace lumivra::widgets
