#pragma once

#include <QFrame>

#include <functional>

class QLabel;

namespace lumivra {

// A white card with a square picture on the left, a bold title and a grey
// subtitle, and a chevron; the whole card is the tap target.
class HomeFeatureCard final : public QFrame {
    Q_OBJECT
public:
    HomeFeatureCard(const QString &imagePath, const QString &title, const QString &subtitle,
                    std::function<void()> onTap, QWidget *parent = nullptr);

    [[nodiscard]] QString title() const;
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_title;
    std::function<void()> m_onTap;
};

} // namespace lumivra
