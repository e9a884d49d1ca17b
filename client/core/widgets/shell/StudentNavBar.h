#pragma once

#include <QStringList>
#include <QWidget>

namespace lumivra::widgets {

// The student shell's illustrated bar in narrow windows (aspect 3 : 1). The
// current tab glows behind the image; six invisible tap areas lie over it.
class StudentNavBar final : public QWidget {
    Q_OBJECT
public:
    explicit StudentNavBar(QStringList labels, QWidget *parent = nullptr);

    void setCurrentTab(int tab);
    // The portal preview shows the bar without the glow.
    void setGlowShown(bool shown);
    [[nodiscard]] int currentTab() const { return m_current; }
    // The tap area of tab `tab`, in bar coordinates.
    [[nodiscard]] QRectF tapRect(int tab) const;

Q_SIGNALS:
    void tabTapped(int tab);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    QStringList m_labels;
    int m_current = 0;
    bool m_glowShown = true;
};

} // namespace lumivra::widgets
