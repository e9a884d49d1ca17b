#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace lumivra {

// One column of the student's status badge: a mark, a small caption and a
// value; the whole column is the tap target.
class BadgeSection : public QWidget {
    Q_OBJECT
public:
    [[nodiscard]] QString caption() const;
    [[nodiscard]] QString value() const;
    void setValue(const QString &value);
    // What a tap does (tests call it as a click would).
    void tap();

protected:
    BadgeSection(QWidget *mark, const QString &caption, const QString &value, std::function<void()> onTap,
                 QWidget *parent);

    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_caption;
    QLabel *m_value;
    std::function<void()> m_onTap;
};

} // namespace lumivra
