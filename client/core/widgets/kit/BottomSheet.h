#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace lumivra::widgets {

// A sheet that rises from the bottom of the window over a dimmed backdrop.
// Tapping the backdrop or pressing Escape dismisses it; `close()` from the
// content (after a choice) does the same. The sheet deletes itself once closed.
class BottomSheet final : public QWidget {
    Q_OBJECT
public:
    // Opens `content` (the sheet takes ownership) at the bottom of `anyWidget`'s window.
    // `tall` sheets take up to 85% of the window height and scroll.
    static BottomSheet *open(QWidget *anyWidget, const QString &title, QWidget *content, bool tall = false);

    [[nodiscard]] QWidget *panel() const { return m_panel; }

public Q_SLOTS:
    void dismiss();

Q_SIGNALS:
    void dismissed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    BottomSheet(QWidget *window, const QString &title, QWidget *content, bool tall);
    void place(bool animate);

    QWidget *m_panel;
    bool m_tall;
    bool m_closing = false;
};

} // namespace lumivra::widgets
