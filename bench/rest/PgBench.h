#pragma once

#include <QString>

#include <vector>

namespace lumivra::bench {

struct PgBenchResult {
    double transactionsPerSecond = 0;
    std::vector<double> latenciesMs;
    QString error;
};

// Runs pgbench with a custom script (-M extended, per-transaction log) for
// `seconds` against `url` and collects each transaction's latency.
PgBenchResult runPgBench(const QString &url, const QString &script, int clients, int threads, int seconds);

} // namespace lumivra::bench
