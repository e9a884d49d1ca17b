#pragma once

#include "features/student/phonics/data/MemoryMatchGame.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QStackedWidget;

namespace lumivra {

class MemoryBoard;

// Reports a finished game; the default records "phonics_game" with the XP service.
using GameCompletionReporter = std::function<QCoro::Task<void>(QObject *screen)>;

// Memory Match: 12 pairs dealt as 24 cards; two cards up are judged after
// 600 ms; when every card is matched the board gives way to the end view.
class PhonicsMemoryMatchScreen final : public QWidget {
    Q_OBJECT
public:
    explicit PhonicsMemoryMatchScreen(QWidget *parent = nullptr, GameCompletionReporter reporter = {},
                                      quint32 seed = QRandomGenerator::global()->generate());

    [[nodiscard]] const MemoryMatchGame &game() const { return m_game; }
    [[nodiscard]] MemoryBoard *board() const { return m_board; }
    [[nodiscard]] bool endViewShown() const;
    [[nodiscard]] bool judging() const { return m_judgeTimer->isActive(); }

    void tapCard(int position);
    void playAgain();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void judgeNow();
    QCoro::Task<void> finishGame();

    MemoryMatchGame m_game;
    GameCompletionReporter m_reporter;
    QStackedWidget *m_pages;
    MemoryBoard *m_board;
    QWidget *m_endView;
    // Parented: it dies with the screen, so a closed screen is never judged.
    QTimer *m_judgeTimer;
};

} // namespace lumivra
