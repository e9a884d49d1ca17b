#pragma once

#include "features/student/lessons/LessonCatalog.h"

#include <QWidget>

#include <functional>

namespace lumivra {

// One lesson of the home's grid: its picture filling the tile with the title
// on a dark fade at the bottom (or a play mark and the title when it has no
// picture). No lock mark: the tier gate explains locked lessons on tap.
class LessonTile final : public QWidget {
    Q_OBJECT
public:
    LessonTile(LessonInfo lesson, QString title, std::function<void()> onTap, QWidget *parent = nullptr);

    [[nodiscard]] const LessonInfo &lesson() const { return m_lesson; }
    [[nodiscard]] const QString &title() const { return m_title; }
    void tap();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void paintTitle(QPainter &painter, const QRectF &area, const QColor &color, int maxLines) const;

    LessonInfo m_lesson;
    QString m_title;
    std::function<void()> m_onTap;
    QPixmap m_source;
    QPixmap m_scaled;
};

} // namespace lumivra
