#pragma once

#include <QString>

#include <vector>

namespace lumivra::bench {

struct PgBenchResult {
    double transactionsPerSecond = 0;
    std::vector<double> latenciesMs;
    QString error;
};

// Runs pgbench with a custom script (-M prepared, as the server keeps its
// statements prepared; per-transaction log) for `seconds` against `url` and
// collects each transaction's latency. With `ratePerSecond`, transactions are
// due on a schedule and latency counts from when each was due.
PgBenchResult runPgBench(const QString &url, const QString &script, int clients, int threads, int seconds,
                         double ratePerSecond = 0);

} // namespace lumivra::bench
