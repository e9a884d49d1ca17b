#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace lumivra::widgets {

// One choice of the theme picker: a small badge, a title, an optional subtitle and a check mark
// when it is the current choice. Activated by a click, Enter or Space.
class ThemePickerRow final : public QWidget {
    Q_OBJECT
public:
    ThemePickerRow(const QPixmap &badge, const QString &title, const QString &subtitle, bool checked,
                   QWidget *parent = nullptr);

    bool isChecked() const { return m_checked; }
    QString title() const;

    // A filled circle with a faint outline, so very light colours still show.
    static QPixmap colorBadge(const QColor &color, qreal devicePixelRatio);
    // A material icon on a tinted circle.
    static QPixmap iconBadge(const QString &iconName, const QColor &color, qreal devicePixelRatio);

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
    bool m_checked;
};

} // namespace lumivra::widgets
