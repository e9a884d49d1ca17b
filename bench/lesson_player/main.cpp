// Lesson player figures against a running media host:
//   1. tap on a lesson -> first video frame shown (p50, p95);
//   2. resident memory over 50 opens and closes of the player;
//   3. frames per second of an exercise step's cross-fade at 1280x800.
// Usage: bench_lesson_player [--media URL] [--runs N]   (URL default: LUMIVRA_MEDIA_BASE_URL,
// else http://127.0.0.1:54321/media/). Run under a display (xvfb-run) for real painting.
#include "core/supabase/MediaHost.h"
#include "features/shared/lesson_player/ExerciseShell.h"
#include "features/shared/lesson_player/LessonVideoPlayer.h"
#include "features/student/lessons/LessonPlayerScreen.h"
#include "features/student/lessons/exercises/HowToLearnAnythingExercise.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/supabase/BootstrapSupabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace lumivra;

namespace {

const char *const kLessons[] = {"beliefs", "brain_and_mind", "reading_and_conceptualizing", "understanding_strategy",
                                "virtual_reading", "how_to_revise", "how_to_learn_anything"};

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

// Opens a lesson's player; the milliseconds until its first frame, or -1 on failure/timeout.
double openUntilFirstFrame(const char *lesson, QWidget *host)
{
    QElapsedTimer clock;
    clock.start();
    auto *screen = new LessonPlayerScreen(QString::fromLatin1(lesson), host);
    screen->resize(host->size());
    screen->show();
    bool shown = false;
    QObject::connect(screen->videoPlayer(), &LessonVideoPlayer::firstFrameShown, screen, [&] { shown = true; });
    while (!shown && clock.elapsed() < 10000 &&
           screen->videoPlayer()->phase() != VideoLoadState::Phase::Failed) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    const double ms = shown ? double(clock.nsecsElapsed()) / 1e6 : -1;
    delete screen;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString media = qEnvironmentVariable("LUMIVRA_MEDIA_BASE_URL", QStringLiteral("http://127.0.0.1:54321/media/"));
    int runs = 21;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--media")) {
            media = args[++i];
        } else if (args[i] == QLatin1String("--runs")) {
            runs = args[++i].toInt();
        }
    }
    setMediaBaseUrl(QUrl(media));
    QTextStream out(stdout);
    // The player's page records completions through the backend client, so it needs one
    // (the app's .env, or the file LUMIVRA_ENV_FILE names).
    try {
        QCoro::waitFor(bootstrapSupabase());
    } catch (const std::exception &error) {
        out << "no backend client: " << error.what() << " (set LUMIVRA_ENV_FILE)\n";
        return 1;
    }
    QWidget window;
    window.resize(1280, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        out << "the window was never shown\n";
        return 1;
    }

    // 1. tap -> first frame
    std::vector<double> firstFrame;
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        const double ms = openUntilFirstFrame(kLessons[i % 7], &window);
        if (ms < 0) {
            ++failures;
        } else {
            firstFrame.push_back(ms);
        }
    }
    if (firstFrame.empty()) {
        out << "no video frame shown from " << media << " (is the media host running?)\n";
        return 1;
    }
    out << "tap -> first frame (" << firstFrame.size() << " runs, " << failures << " failed): p50 "
        << percentile(firstFrame, 0.5) << " ms, p95 " << percentile(firstFrame, 0.95) << " ms\n";

    // 2. memory over 50 opens and closes
    openUntilFirstFrame(kLessons[0], &window);
    const double afterFirst = residentMb();
    for (int i = 0; i < 50; ++i) {
        openUntilFirstFrame(kLessons[i % 7], &window);
    }
    QTest::qWait(500);
    const double afterFifty = residentMb();
    out << "resident memory: after first pass " << afterFirst << " MB, after 50 more " << afterFifty
        << " MB, growth " << (afterFifty - afterFirst) << " MB\n";

    // 3. cross-fade frames per second
    std::vector<double> fps;
    for (int round = 0; round < 5; ++round) {
        auto *exercise = new HowToLearnAnythingExercise(&window);
        exercise->resize(window.size());
        exercise->show();
        QTest::qWait(100);
        exercise->shell()->button()->click(); // step 0 -> 1
        QElapsedTimer clock;
        clock.start();
        while (exercise->shell()->fading()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        fps.push_back(exercise->shell()->fadeFrames() / std::max(seconds, 0.001));
        delete exercise;
    }
    out << "cross-fade at 1280x800: median " << percentile(fps, 0.5) << " frames/s, worst "
        << *std::min_element(fps.begin(), fps.end()) << " frames/s\n";
    return 0;
}
