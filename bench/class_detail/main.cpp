// Runs the class page scenario of client_route_walk_tests and relays its
// figure: navigation to the first frame painted after the last answer, for a
// class of 40 students with 30 homework (goal: p95 at most 150 ms).
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("LUMIVRA_TEST_DATABASE_URL")) {
        std::fprintf(stderr, "bench_class_detail: set LUMIVRA_TEST_DATABASE_URL (scripts/pg start prints one)\n");
        return 2;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral(LUMIVRA_ROUTE_WALK_PATH),
              {QStringLiteral("--gtest_brief=1"), QStringLiteral("--gtest_also_run_disabled_tests"),
               QStringLiteral("--gtest_filter=ClassDetailSpeed.*")});
    if (!run.waitForFinished(10 * 60 * 1000)) {
        std::fprintf(stderr, "bench_class_detail: the run did not finish\n");
        return 1;
    }
    const QString output = QString::fromUtf8(run.readAll());
    static const QRegularExpression figure(QStringLiteral("^class detail .*$"), QRegularExpression::MultilineOption);
    const auto match = figure.match(output);
    if (match.hasMatch()) {
        std::printf("%s\n", qPrintable(match.captured(0)));
    }
    if (run.exitCode() != 0 || !match.hasMatch()) {
        std::fprintf(stderr, "%s\n", qPrintable(output.right(4000)));
        return 1;
    }
    return 0;
}
