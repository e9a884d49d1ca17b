/*
 * Keeps a list of jobs, runs the atStart ones once in the order they were added, and then drives
 * each job that has a positive interval from that job's own timer. Each entry has a running flag
 * shared with runQuietly, and a timer tick does nothing while the previous run of that job has not
 * finished. runQuietly logs any exception the job throws and clears the flag either way.
 */
#include "app/BackgroundJobs.h"

#include <QDebug>

#include <exception>

namespace lumivra {

BackgroundJobs::~BackgroundJobs() = default;

void BackgroundJobs::add(BackgroundJob job)
{
    auto entry = std::make_unique<Entry>();
    entry->job = std::move(job);
    m_entries.push_back(std::move(entry));
}

QCoro::Task<void> BackgroundJobs::runAtStart()
{
    for (const auto &entry : m_entries) {
        if (entry->job.atStart) {
            const std::function<QCoro::Task<void>()> run = entry->job.run;
            co_await run();
        }
    }
}

void BackgroundJobs::start()
{
    for (const auto &entry : m_entries) {
        // Skipping timers that are already active stops a second call to start from connecting the
        // timeout twice.
        if (entry->job.interval.count() <= 0 || entry->timer.isActive()) {
            continue;
        }
        // The entry is held by unique_ptr, so this address stays the same when the vector grows.
        Entry *raw = entry.get();
        entry->timer.setInterval(entry->job.interval);
        connect(&entry->timer, &QTimer::timeout, this, [raw] {
            if (!*raw->running) {
                *raw->running = true;
                runQuietly(raw->job, raw->running);
            }
        });
        entry->timer.start();
    }
}

QCoro::Task<void> BackgroundJobs::runQuietly(BackgroundJob job, std::shared_ptr<bool> running)
{
    try {
        co_await job.run();
    } catch (const std::exception &error) {
        qWarning().noquote() << "background job" << job.name << "failed:" << error.what();
    }
    *running = false;
}

QStringList BackgroundJobs::names() const
{
    QStringList names;
    for (const auto &entry : m_entries) {
        names.append(entry->job.name);
    }
    return names;
}

} // namespace lumivra
