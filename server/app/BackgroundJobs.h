#pragma once

#include "app/ServerContext.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

namespace lumivra {

// The background jobs of one server process (see BackgroundJob).
class BackgroundJobs final : public QObject {
    Q_OBJECT
public:
    explicit BackgroundJobs(QObject *parent = nullptr) : QObject(parent) {}
    ~BackgroundJobs() override;

    void add(BackgroundJob job);
    // Runs the jobs marked atStart, in the order added; throws what they throw.
    QCoro::Task<void> runAtStart();
    // From now on every job runs at its interval.
    void start();

    [[nodiscard]] QStringList names() const;

private:
    struct Entry {
        BackgroundJob job;
        QTimer timer;
        std::shared_ptr<bool> running = std::make_shared<bool>(false);
    };
    static QCoro::Task<void> runQuietly(BackgroundJob job, std::shared_ptr<bool> running);

    std::vector<std::unique_ptr<Entry>> m_entries;
};

} // namespace lumivra
