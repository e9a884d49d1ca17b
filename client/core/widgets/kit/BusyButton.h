#pragma once

#include <QPushButton>

class QTimer;

namespace lumivra::widgets {

// The main button of a form: while busy it is disabled and shows a small
// spinning ring instead of its label.
class BusyButton final : public QPushButton {
    Q_OBJECT
public:
    explicit BusyButton(const QString &label, QWidget *parent = nullptr);

    void setBusy(bool busy);
    [[nodiscard]] bool isBusy() const { return m_busy; }
    // The ring's colour; white on the brand-coloured buttons by default.
    void setRingColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    bool m_busy = false;
    int m_angle = 0;
    QColor m_ringColor{Qt::white};
    QTimer *m_timer;
};

} // namespace lumivra::widgets
