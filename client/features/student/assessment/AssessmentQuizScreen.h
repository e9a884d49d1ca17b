#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;

namespace lumivra {

class AssessmentQuiz;

namespace widgets {
class BusyButton;
}

// One self-assessment: a 1-10 slider per question, then the score out of 100
// with the advice of its band. A key that names no test shows a not-found view.
class AssessmentQuizScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AssessmentQuizScreen(const QString &testKey, QWidget *parent = nullptr);

    // Null for a key that names no test.
    [[nodiscard]] AssessmentQuiz *quiz() const { return m_quiz; }
    [[nodiscard]] bool showsNotFound() const { return m_quiz == nullptr; }
    [[nodiscard]] const QList<QSlider *> &sliders() const { return m_sliders; }
    [[nodiscard]] widgets::BusyButton *seeResultButton() const { return m_seeResult; }
    [[nodiscard]] QLabel *scoreLabel() const { return m_score; }
    [[nodiscard]] QLabel *messageLabel() const { return m_message; }
    [[nodiscard]] QPushButton *retakeButton() const { return m_retake; }
    [[nodiscard]] QPushButton *tryAnotherButton() const { return m_tryAnother; }
    [[nodiscard]] bool showsResult() const;

private:
    QWidget *buildQuestions(QWidget *parent);
    QWidget *buildResult(QWidget *parent);
    QWidget *buildNotFound(QWidget *parent);
    void sync();

    AssessmentQuiz *m_quiz = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_questionsPage = nullptr;
    QWidget *m_resultPage = nullptr;
    QList<QSlider *> m_sliders;
    QList<QLabel *> m_values;
    widgets::BusyButton *m_seeResult = nullptr;
    QLabel *m_score = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_retake = nullptr;
    QPushButton *m_tryAnother = nullptr;
};

} // namespace lumivra
