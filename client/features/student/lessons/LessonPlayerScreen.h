#pragma once

#include <QWidget>

class QPushButton;

namespace lumivra {

class LessonVideoPlayer;

// One strategy lesson: its video under the load watchdog, "Watch video" /
// "Read instead" with the written sections, the way into the exercise and,
// for one lesson, "Open Phonics Master". An id outside the catalog still opens,
// with the id as title and no video.
class LessonPlayerScreen final : public QWidget {
    Q_OBJECT
public:
    explicit LessonPlayerScreen(const QString &lessonId, QWidget *parent = nullptr);

    [[nodiscard]] LessonVideoPlayer *videoPlayer() const { return m_player; }
    [[nodiscard]] bool readMode() const { return m_readMode; }
    void setReadMode(bool readMode);

private:
    QWidget *buildToggle();
    QWidget *buildWrittenLesson();
    QWidget *buildExerciseCard();

    QString m_lessonId;
    LessonVideoPlayer *m_player;
    QPushButton *m_watch = nullptr;
    QPushButton *m_read = nullptr;
    QWidget *m_written = nullptr;
    bool m_readMode = false;
};

} // namespace lumivra
