/*
 * Shows a lesson video inside a stacked layout with three pages: "coming soon", "failed" with a
 * Retry button, and the video page with its controls. A `VideoLoadState` owns the loading logic.
 * It emits `loadRequested` to start a load and `phaseChanged` to pick the page, and this widget
 * feeds it back the duration, errors and the first shown frame. `VideoSurface` paints the frames
 * from a video sink that each `QMediaPlayer` in turn is attached to. The video page and its player
 * exist only when a source is given, so `m_player` stays null otherwise.
 */
#include "features/shared/lesson_player/LessonVideoPlayer.h"

#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "features/shared/lesson_player/LessonColors.h"

#include <QAudioOutput>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

namespace lumivra {

namespace {

// Formats milliseconds as minutes and zero-padded seconds; for example 125000 ms gives 125 s and
// "2:05", and negative values are clamped to "0:00".
QString clock(qint64 ms)
{
    const qint64 seconds = std::max<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString mediaTextStyle()
{
    return QStringLiteral("color: %1; font-size: 15px;").arg(lesson_colors::mediaText().name());
}

} // namespace

// Paints the player's frames itself: the platform video window stays black
// where it has no GPU surface (virtual displays, remote sessions), while the
// frames still arrive.
class VideoSurface final : public QWidget {
public:
    // `leaveFullScreen` is called on Escape while full screen; the player passes its
    // `toggleFullScreen`.
    explicit VideoSurface(std::function<void()> leaveFullScreen, QWidget *parent = nullptr)
        : QWidget(parent), m_sink(new QVideoSink(this)), m_leaveFullScreen(std::move(leaveFullScreen))
    {
        // Marked opaque because `paintEvent` fills the whole rectangle before drawing the frame.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Each new frame is kept and a repaint is scheduled; an invalid frame is kept too and then
        // leaves only the black background.
        connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
            m_frame = frame;
            update();
        });
    }

    [[nodiscard]] QVideoSink *sink() const { return m_sink; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // The loading sign (a child) stays in the middle.
        for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            child->adjustSize();
            child->move((width() - child->width()) / 2, (height() - child->height()) / 2);
        }
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The black fill shows as bars wherever the aspect-kept frame does not cover the widget.
        painter.fillRect(rect(), lesson_colors::mediaBackground());
        if (m_frame.isValid()) {
            QVideoFrame::PaintOptions options;
            options.aspectRatioMode = Qt::KeepAspectRatio;
            m_frame.paint(&painter, QRectF(rect()), options);
        }
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Escape is handled only in full screen; otherwise the key goes on to the base class.
        if (event->key() == Qt::Key_Escape && isFullScreen()) {
            m_leaveFullScreen();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    QVideoSink *m_sink;
    QVideoFrame m_frame;
    std::function<void()> m_leaveFullScreen;
};

// The two timeouts are passed to `VideoLoadState`, with its own defaults from the header.
LessonVideoPlayer::LessonVideoPlayer(std::optional<QUrl> source, VideoPlayerTexts texts, QWidget *parent,
                                     int watchdogMs, int firstFrameMs)
    : QWidget(parent), m_state(new VideoLoadState(std::move(source), watchdogMs, firstFrameMs, this))
{
    setObjectName(QStringLiteral("lessonVideoPlayer"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#lessonVideoPlayer { background: %1; border-radius: %2; }")
                      .arg(lesson_colors::mediaBackground().name()).arg(cssPx(theme_radius::box)));
    // The height-for-width policy pairs with `heightForWidth`, which gives 9/16 of the width.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    m_pages = new QStackedLayout(this);
    // The coming-soon page has no button, so `buildMessageBox` receives null.
    m_comingSoonPage = buildMessageBox(QStringLiteral("videocam"), texts.comingSoon, nullptr);
    m_retry = new QPushButton(texts.retry);
    m_retry->setObjectName(QStringLiteral("videoRetry"));
    m_retry->setCursor(Qt::PointingHandCursor);
    m_retry->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: %2; "
                                          "padding: 6px 18px; background: transparent; }")
                               .arg(lesson_colors::mediaText().name()).arg(cssPx(theme_radius::pill)));
    m_failedPage = buildMessageBox(QStringLiteral("error_outline"), texts.failed, m_retry);
    m_pages->addWidget(m_comingSoonPage);
    m_pages->addWidget(m_failedPage);

    // Without a source no video page or player is built, and no load handler is connected.
    if (m_state->source()) {
        m_videoPage = buildVideoPage();
        m_pages->addWidget(m_videoPage);
        connect(m_state, &VideoLoadState::loadRequested, this, [this](const QUrl &url) {
            // The first load uses the player that `buildVideoPage` created; every later load (for
            // example after Retry) replaces it through `createPlayer`.
            if (m_loads++ > 0) {
                createPlayer();
            }
            // The frame count is reset so that the first frame of this load is again reported to
            // the state and hides the loading sign.
            m_frames = 0;
            m_loading->setVisible(true);
            m_player->setSource(url);
            m_player->play();
        });
        // A Retry click goes straight to the state, which decides what the retry does.
        connect(m_retry, &QPushButton::clicked, m_state, &VideoLoadState::retry);
    }
    // Connected in both cases, so even a widget without a source follows the phase and forwards
    // it.
    connect(m_state, &VideoLoadState::phaseChanged, this, [this](VideoLoadState::Phase phase) {
        showPhase(phase);
        Q_EMIT phaseChanged(phase);
    });
    // Shows the page for the current phase before `start`, so the layout is right even before any
    // change is signalled; the signal handlers are connected first so that nothing `start` emits
    // is missed.
    showPhase(m_state->phase());
    m_state->start();
}

LessonVideoPlayer::~LessonVideoPlayer()
{
    // Stopping the state first prevents new loads while tearing down. The player is then
    // disconnected so that its final signals do not reach this half-destroyed widget, and clearing
    // the source releases the media.
    m_state->stop();
    if (m_player != nullptr) {
        m_player->disconnect(this);
        m_player->stop();
        m_player->setSource(QUrl());
    }
}

QSize LessonVideoPlayer::sizeHint() const
{
    return {640, 360};
}

// Builds a vertically centred column with an icon, wrapped text and an optional button; the two
// stretches keep it in the middle.
QWidget *LessonVideoPlayer::buildMessageBox(const QString &icon, const QString &text, QPushButton *button)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->addStretch();
    auto *iconLabel = new QLabel;
    iconLabel->setPixmap(widgets::materialPixmap(icon, lesson_colors::mediaText(), 48, devicePixelRatioF()));
    iconLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(iconLabel);
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(mediaTextStyle());
    column->addWidget(label);
    if (button != nullptr) {
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    column->addStretch();
    return page;
}

QWidget *LessonVideoPlayer::buildVideoPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Escape in full screen calls `toggleFullScreen`, which leaves full screen because the surface
    // is full screen at that point.
    m_video = new VideoSurface([this] { toggleFullScreen(); });
    column->addWidget(m_video, 1);
    // The loading sign is a child of the surface, so the surface's `resizeEvent` keeps it centred;
    // it lets mouse events pass through.
    m_loading = new QLabel(m_video);
    m_loading->setPixmap(widgets::materialPixmap(QStringLiteral("hourglass_empty"), lesson_colors::mediaText(), 36,
                                                 devicePixelRatioF()));
    m_loading->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *controls = new QWidget;
    controls->setObjectName(QStringLiteral("videoControls"));
    auto *row = new QHBoxLayout(controls);
    row->setContentsMargins(theme_space::gap, theme_space::tight, theme_space::gap, theme_space::tight);
    const auto iconButton = [&](const QString &icon, const QString &name) {
        auto *button = new QPushButton;
        button->setObjectName(name);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setIcon(widgets::materialIcon(icon, lesson_colors::mediaText(), 24));
        button->setIconSize(QSize(24, 24));
        row->addWidget(button);
        return button;
    };
    // Starts with the pause icon because each load calls `play()`; the `playbackStateChanged`
    // handler keeps the icon in step from then on.
    m_playPause = iconButton(QStringLiteral("pause"), QStringLiteral("videoPlayPause"));
    m_position = new QSlider(Qt::Horizontal);
    m_position->setObjectName(QStringLiteral("videoPosition"));
    row->addWidget(m_position, 1);
    m_time = new QLabel(QStringLiteral("0:00 / 0:00"));
    m_time->setStyleSheet(mediaTextStyle());
    row->addWidget(m_time);
    QPushButton *fullScreen = iconButton(QStringLiteral("fullscreen"), QStringLiteral("videoFullScreen"));
    column->addWidget(controls);

    createPlayer();
    // `sliderMoved` fires only while the user drags, so only user input seeks.
    connect(m_position, &QSlider::sliderMoved, this, [this](int value) { m_player->setPosition(value); });
    connect(m_playPause, &QPushButton::clicked, this, [this] {
        if (m_player->playbackState() == QMediaPlayer::PlayingState) {
            m_player->pause();
        } else {
            m_player->play();
        }
    });
    connect(fullScreen, &QPushButton::clicked, this, &LessonVideoPlayer::toggleFullScreen);
    // This connection is to the sink, which outlives each player, so it is made once and not in
    // `createPlayer`.
    connect(m_video->sink(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        if (!frame.isValid()) {
            return;
        }
        // Only the first valid frame of each load reports `frameShown`, hides the loading sign and
        // emits `firstFrameShown`; later frames only raise the count.
        if (++m_frames == 1) {
            m_state->frameShown();
            m_loading->hide();
            Q_EMIT firstFrameShown();
        }
    });
    return page;
}

void LessonVideoPlayer::createPlayer()
{
    // A player that has failed does not recover reliably: every load after the
    // first gets a fresh one.
    if (m_player != nullptr) {
        // The old player is detached from this widget's handlers and from the shared sink before
        // the new one is attached. `deleteLater` defers destroying it, and its audio output, to
        // the event loop.
        m_player->disconnect(this);
        m_player->stop();
        m_player->setVideoOutput(nullptr);
        m_player->deleteLater();
        m_audio->deleteLater();
    }
    // Both objects are children of this widget, so any still alive are freed with it.
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_player->setAudioOutput(m_audio);
    m_player->setVideoSink(m_video->sink());

    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        // The slider range is the duration in milliseconds, so slider values and player positions
        // share one unit.
        m_position->setRange(0, int(duration));
        updateTime();
        m_state->durationReported(duration);
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        // A `NoError` report is ignored; any other error is passed to the state.
        if (error != QMediaPlayer::NoError) {
            m_state->errorReported();
        }
    });
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        // While the user holds the slider, position updates do not move it, so the drag is not
        // pulled back.
        if (!m_position->isSliderDown()) {
            m_position->setValue(int(position));
        }
        updateTime();
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        const bool playing = state == QMediaPlayer::PlayingState;
        m_playPause->setIcon(widgets::materialIcon(playing ? QStringLiteral("pause") : QStringLiteral("play_arrow"),
                                                   lesson_colors::mediaText(), 24));
    });
}

void LessonVideoPlayer::showPhase(VideoLoadState::Phase phase)
{
    switch (phase) {
    case VideoLoadState::Phase::NoVideo:
        m_pages->setCurrentWidget(m_comingSoonPage);
        break;
    case VideoLoadState::Phase::Failed:
        // The player is null when there is no source; a failed load is stopped so it makes no
        // sound behind the failed page.
        if (m_player != nullptr) {
            m_player->stop();
        }
        m_pages->setCurrentWidget(m_failedPage);
        break;
    case VideoLoadState::Phase::Loading:
        // The loading sign appears only if this load has shown no frame yet.
        m_loading->setVisible(m_frames == 0);
        m_pages->setCurrentWidget(m_videoPage);
        break;
    case VideoLoadState::Phase::Playing:
        m_pages->setCurrentWidget(m_videoPage);
        break;
    }
}

void LessonVideoPlayer::updateTime()
{
    m_time->setText(clock(m_player->position()) + QStringLiteral(" / ") + clock(m_player->duration()));
}

void LessonVideoPlayer::toggleFullScreen()
{
    // Clearing the `Qt::Window` flag returns the surface to its place in the layout; the explicit
    // `show` is needed because changing window flags hides the widget.
    if (m_video->isFullScreen()) {
        m_video->setWindowFlag(Qt::Window, false);
        m_video->showNormal();
        m_video->show();
    } else {
        // Making the surface its own window lets it go full screen on its own. Focus is then set
        // so that Escape reaches its `keyPressEvent`.
        m_video->setWindowFlag(Qt::Window, true);
        m_video->showFullScreen();
        m_video->setFocus();
    }
}

void LessonVideoPlayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A scroll area does not ask for height-for-width: the 16:9 height becomes
    // the minimum, or the column squeezes the video to its controls.
    const int height16by9 = heightForWidth(width());
    if (minimumHeight() != height16by9) {
        setMinimumHeight(height16by9);
    }
}

} // namespace lumivra
