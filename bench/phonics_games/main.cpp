// Memory Match figures at 1280x800:
//   1. frames per second while a card turns over (goal >= 55);
//   2. main-thread cost of a tap and of judging a try, each with the repaint it asks for (goal <= 2 ms);
//   3. paint time of one full board frame.
// Usage: bench_phonics_games [--runs N]. Run under a display (xvfb-run) for real painting.
#include "features/student/phonics/MemoryBoard.h"
#include "features/student/phonics/content/PhonicsGamePair.h"
#include "features/student/phonics/data/MemoryMatchGame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace lumivra;

namespace {

// Sorts a copy and takes element floor(p × n), capped at the last one. For example, 60 samples at
// p = 0.95 give element 57. It needs at least one value.
double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// A card of another pair than `position`'s, still face down.
int mismatchFor(const MemoryMatchGame &game, int position)
{
    // Scans in board order and returns the first card other than `position` that is face down,
    // unmatched and of another pair, comparing the pairs by their key strings. It returns -1 when
    // no card qualifies.
    for (int i = 0; i < game.cards().size(); ++i) {
        const GameCard &card = game.cards()[i];
        if (i != position && !card.faceUp && !card.matched &&
            std::strcmp(card.pair.key, game.cards()[position].pair.key) != 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int runs = 30;
    const QStringList args = app.arguments();
    // `--runs` is read only when a value follows it; ++i then skips over that value.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs")) {
            runs = args[++i].toInt();
        }
    }
    QTextStream out(stdout);
    MemoryBoard board;
    board.resize(1280, 800);
    board.show();
    // Repaint timings need a window that is actually exposed, so the bench stops with status 1 if
    // that never happens.
    if (!QTest::qWaitForWindowExposed(&board)) {
        out << "the window was never shown\n";
        return 1;
    }
    MemoryMatchGame game(phonicsGamePairs(), 1);
    board.setCards(game.cards());
    QTest::qWait(100);

    std::vector<double> fps;
    std::vector<double> tapMs;
    std::vector<double> judgeMs;
    for (int run = 0; run < runs; ++run) {
        // Each run starts at the next card in turn, wrapping around the board, and pairs it with a
        // card of another pair, so a try never makes a match.
        const int first = run % game.cards().size();
        const int second = mismatchFor(game, first);
        for (int position : {first, second}) {
            const int framesBefore = board.flipFrames();
            QElapsedTimer clock;
            clock.start();
            // The tap, handing the new card state to the board and a synchronous repaint are all
            // timed together as one tap.
            game.tap(position);
            board.setCards(game.cards());
            board.repaint();
            tapMs.push_back(msSince(clock));
            clock.restart();
            // Spins the event loop, at most 2 ms per call, until the turn animation ends.
            while (board.flipping()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            }
            // Divides the frames painted during the turn by its duration. The duration is floored
            // at 1 ms so an already finished turn cannot divide by zero. For example, 17 frames in
            // 0.3 s give 56.7 frames/s.
            fps.push_back((board.flipFrames() - framesBefore) / std::max(clock.nsecsElapsed() / 1e9, 0.001));
        }
        QElapsedTimer clock;
        clock.start();
        // Judging the two face-up cards, plus the state update and repaint it causes, is timed the
        // same way as a tap.
        game.judge();
        board.setCards(game.cards());
        board.repaint();
        judgeMs.push_back(msSince(clock));
        while (board.flipping()) { // the pair turns back
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
    }

    std::vector<double> paintMs;
    // Finally, 100 synchronous repaints of the board at rest, each one a full frame.
    for (int i = 0; i < 100; ++i) {
        QElapsedTimer clock;
        clock.start();
        board.repaint();
        paintMs.push_back(msSince(clock));
    }

    out << "card turn at 1280x800 (" << fps.size() << " turns of " << MemoryBoard::kFlipMs << " ms): median "
        << percentile(fps, 0.5) << " frames/s, 5th percentile " << percentile(fps, 0.05) << " frames/s, worst " << *std::min_element(fps.begin(), fps.end())
        << " frames/s (goal >= 55)\n";
    out << "tap with its repaint: median " << percentile(tapMs, 0.5) << " ms, p95 " << percentile(tapMs, 0.95)
        << " ms; judging a try with its repaint: median " << percentile(judgeMs, 0.5) << " ms, p95 "
        << percentile(judgeMs, 0.95) << " ms (goal <= 2 ms)\n";
    out << "full board frame: median " << percentile(paintMs, 0.5) << " ms, p95 " << percentile(paintMs, 0.95)
        << " ms\n";
    return 0;
}
