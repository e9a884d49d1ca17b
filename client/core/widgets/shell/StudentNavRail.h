#pragma once

#include <QStringList>
#include <QWidget>

namespace lumivra::widgets {

// The student shell's rail in wide windows: the six tab images stacked in
// equal-height cells, the current one glowing. A click on a cell asks for its tab.
class StudentNavRail final : public QWidget {
    Q_OBJECT
public:
    explicit StudentNavRail(QStringList labels, QWidget *parent = nullptr);

    void setCurrentTab(int tab);
    [[nodiscard]] int currentTab() const { return m_current; }
    // The cell of tab `tab`, in rail coordinates.
    [[nodiscard]] QRectF cellRect(int tab) const;

Q_SIGNALS:
    void tabTapped(int tab);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    [[nodiscard]] int tabAt(QPointF point) const;
    [[nodiscard]] QRectF imageRect(int tab) const;

    QStringList m_labels;
    int m_current = 0;
};

} // namespace lumivra::widgets
