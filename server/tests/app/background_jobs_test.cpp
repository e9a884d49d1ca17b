/*
 * Tests the BackgroundJobs scheduler with coroutine jobs on the Qt event loop. Each job is added
 * with a name, an interval and a coroutine. start begins periodic runs, and runAtStart runs the
 * atStart jobs once, in the order they were added. spinFor keeps the event loop turning so that
 * timers fire and suspended jobs resume.
 */
#include "app/BackgroundJobs.h"

#include "CoroSync.h"
#include "CoroWaitQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using lumivra::BackgroundJob;
using lumivra::BackgroundJobs;

namespace {

QCoro::Task<void> pause(int milliseconds)
{
    // done lives in the coroutine frame, which stays alive while suspended on the wait, so the
    // timer's reference capture is still valid when it fires.
    lumivra::CoroWaitQueue done;
    QTimer::singleShot(milliseconds, [&done] { done.notifyOne(); });
    co_await done.wait();
}

void spinFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        // Timers only fire while events are processed, so the test must spin rather than sleep.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

} // namespace

TEST(BackgroundJobs, RunAtTheirIntervalSkipOverlapsAndOutliveFailures)
{
    BackgroundJobs jobs;
    int slowStarts = 0;
    int slowRunning = 0;
    int mostAtOnce = 0;
    int failures = 0;
    jobs.add({.name = QStringLiteral("slow"),
              .interval = std::chrono::milliseconds(10),
              .run = [&]() -> QCoro::Task<void> {
                  ++slowStarts;
                  mostAtOnce = std::max(mostAtOnce, ++slowRunning);
                  // A 45 ms run spans several 10 ms ticks, so mostAtOnce stays 1 only if ticks
                  // that arrive mid-run start nothing.
                  co_await pause(45); // several intervals long
                  --slowRunning;
              }});
    jobs.add({.name = QStringLiteral("failing"),
              .interval = std::chrono::milliseconds(10),
              .run = [&]() -> QCoro::Task<void> {
                  ++failures;
                  throw std::runtime_error("database away");
                  // co_return makes the lambda a coroutine, so the throw travels through the task
                  // rather than out of the call.
                  co_return;
              }});
    EXPECT_EQ(jobs.names(), (QStringList{QStringLiteral("slow"), QStringLiteral("failing")}));
    jobs.start();
    spinFor(300);
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_GE(slowStarts, 2);
    EXPECT_LE(slowStarts, 8); // one round per ~55 ms, not one per 10 ms tick
    // The failing job keeps running on later ticks, so a thrown error does not stop its schedule.
    EXPECT_GE(failures, 5);
}

TEST(BackgroundJobs, StartJobsRunInOrderAndAFailureStopsTheStart)
{
    BackgroundJobs jobs;
    QStringList ran;
    const auto record = [&ran](QString name, bool fail) {
        // Each job records its name before it may throw, so the list shows exactly which jobs ran.
        return [&ran, name, fail]() -> QCoro::Task<void> {
            ran.append(name);
            if (fail) {
                throw std::runtime_error("folder missing");
            }
            co_return;
        };
    };
    jobs.add({.name = QStringLiteral("a"), .interval = std::chrono::hours(1), .run = record("a", false), .atStart = true});
    jobs.add({.name = QStringLiteral("later"), .interval = std::chrono::hours(1), .run = record("later", false)});
    jobs.add({.name = QStringLiteral("b"), .interval = std::chrono::hours(1), .run = record("b", true), .atStart = true});
    jobs.add({.name = QStringLiteral("c"), .interval = std::chrono::hours(1), .run = record("c", false), .atStart = true});
    // runSync rethrows b's failure. "later" is skipped because it lacks atStart, and c never runs
    // because the failure ends the sequence.
    EXPECT_THROW(lumivra::runSync(jobs.runAtStart()), std::runtime_error);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}
