#pragma once

#include "features/shared/lesson_player/data/VideoLoadState.h"

#include <QWidget>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QPushButton;
class QSlider;
class QStackedLayout;
class QVideoWidget;

namespace lumivra {

struct VideoPlayerTexts {
    QString comingSoon; // no video for this screen
    QString failed;     // the load failed or timed out
    QString retry;
};

// The 16:9 media area of a video screen: the video with standard controls
// (play/pause, position, time, full screen), or a dark box saying the video is
// coming soon, or that it could not be loaded, with "Retry". The player lives
// exactly as long as this widget; every reload gets a fresh one.
class LessonVideoPlayer final : public QWidget {
    Q_OBJECT
public:
    LessonVideoPlayer(std::optional<QUrl> source, VideoPlayerTexts texts, QWidget *parent = nullptr,
                      int watchdogMs = VideoLoadState::WatchdogMs, int firstFrameMs = VideoLoadState::FirstFrameMs);
    ~LessonVideoPlayer() override;

    [[nodiscard]] VideoLoadState::Phase phase() const { return m_state->phase(); }
    [[nodiscard]] QMediaPlayer *player() const { return m_player; }
    [[nodiscard]] QPushButton *retryButton() const { return m_retry; }
    [[nodiscard]] int framesShown() const { return m_frames; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return width * 9 / 16; }
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void firstFrameShown();
    void phaseChanged(lumivra::VideoLoadState::Phase phase);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildMessageBox(const QString &icon, const QString &text, QPushButton *button);
    QWidget *buildVideoPage();
    void createPlayer();
    void showPhase(VideoLoadState::Phase phase);
    void updateTime();
    void toggleFullScreen();

    VideoLoadState *m_state;
    QStackedLayout *m_pages = nullptr;
    QWidget *m_comingSoonPage = nullptr;
    QWidget *m_failedPage = nullptr;
    QWidget *m_videoPage = nullptr;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QVideoWidget *m_video = nullptr;
    QLabel *m_loading = nullptr;
    QPushButton *m_retry = nullptr;
    QPushButton *m_playPause = nullptr;
    QSlider *m_position = nullptr;
    QLabel *m_time = nullptr;
    int m_frames = 0;
    int m_loads = 0;
};

} // namespace lumivra
