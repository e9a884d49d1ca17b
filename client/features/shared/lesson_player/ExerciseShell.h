#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;

namespace lumivra {

namespace widgets {
class BusyButton;
}

// The frame of one exercise step: app bar with the title, a progress bar with
// its label, the step's body in a scrolling area (cross-faded over 250 ms when
// the step changes) and one button: the given label, else "Finish" on the last
// step, else "Next". The button works only while the step may be left.
class ExerciseShell final : public QWidget {
    Q_OBJECT
public:
    static constexpr int CrossFadeMs = 250;

    explicit ExerciseShell(const QString &title, QWidget *parent = nullptr);

    // Shows a new step; `body` becomes the shell's.
    void showStep(int stepIndex, int stepCount, const QString &progressLabel, QWidget *body, bool isLast,
                  const QString &nextLabel = {});
    void setCanAdvance(bool canAdvance);
    void setBusy(bool busy);
    // Replaces the button's label on the current step; empty gives "Next" / "Finish" again.
    void setButtonLabel(const QString &label);

    [[nodiscard]] widgets::BusyButton *button() const { return m_button; }
    [[nodiscard]] QWidget *body() const { return m_body; }
    [[nodiscard]] QLabel *progressLabel() const { return m_progressLabel; }
    [[nodiscard]] QProgressBar *progressBar() const { return m_progress; }
    // Frames painted by the last cross-fade (for the benchmark).
    [[nodiscard]] int fadeFrames() const { return m_fadeFrames; }
    [[nodiscard]] bool fading() const { return !m_fade.isNull(); }

Q_SIGNALS:
    void nextPressed();

private:
    void crossFadeFrom(const QPixmap &previous);

    QProgressBar *m_progress;
    QLabel *m_progressLabel;
    QScrollArea *m_scroll;
    QWidget *m_body = nullptr;
    widgets::BusyButton *m_button;
    QPointer<QWidget> m_fade;
    bool m_isLast = false;
    int m_fadeFrames = 0;
};

} // namespace lumivra
