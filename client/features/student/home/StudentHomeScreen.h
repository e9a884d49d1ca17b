#pragma once

#include "core/auth/Profile.h"

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace lumivra {

class HomeFeatureCard;
class LessonGrid;
class StudentStatusBadge;
class LessonTile;

// The first tab of the student portal: greeting, status badge, the coaching
// and assessments cards, and the nine lessons as a grid of gated tiles.
class StudentHomeScreen final : public QWidget {
    Q_OBJECT
public:
    explicit StudentHomeScreen(const Profile &profile, QWidget *parent = nullptr);

    [[nodiscard]] StudentStatusBadge *badge() const { return m_badge; }
    [[nodiscard]] LessonGrid *lessonGrid() const { return m_grid; }
    [[nodiscard]] HomeFeatureCard *coachingCard() const { return m_coaching; }
    [[nodiscard]] HomeFeatureCard *assessmentsCard() const { return m_assessments; }
    [[nodiscard]] LessonTile *tileFor(const QString &lessonId) const;
    // The number the badge shows: the beliefs list's length, 0 while it loads or when it failed.
    [[nodiscard]] static int currentBeliefCount();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void openLesson(const QString &lessonId);
    void applyWindowSize();

    Profile m_profile;
    QVBoxLayout *m_column;
    StudentStatusBadge *m_badge;
    HomeFeatureCard *m_coaching;
    HomeFeatureCard *m_assessments;
    LessonGrid *m_grid;
};

// The home wrapped in the student's tutorial trigger, as the router shows it.
QWidget *buildStudentHome(const Profile &profile, QWidget *parent = nullptr);

} // namespace lumivra
