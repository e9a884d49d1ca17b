// Runs the route walk (client_route_walk_tests) three rounds in a row and
// relays its figures: navigation to the first frame painted after the last
// answer, per visit (p50/p95), and resident memory after each pass.
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>

// Needs a database URL in the environment and exits with 2 without one.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("LUMIVRA_TEST_DATABASE_URL")) {
        std::fprintf(stderr, "bench_route_walk: set LUMIVRA_TEST_DATABASE_URL (scripts/pg start prints one)\n");
        return 2;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits this environment plus three rounds and Qt's offscreen platform, so no
    // display is needed.
    environment.insert(QStringLiteral("LUMIVRA_ROUTE_WALK_ROUNDS"), QStringLiteral("3"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess walk;
    walk.setProcessEnvironment(environment);
    // Merging the channels means the figures and any failure text come from one stream.
    walk.setProcessChannelMode(QProcess::MergedChannels);
    walk.start(QStringLiteral(LUMIVRA_ROUTE_WALK_PATH), {QStringLiteral("--gtest_brief=1"), QStringLiteral("--gtest_also_run_disabled_tests")});
    // The walk gets thirty minutes at most, and one still running after that counts as a failure.
    if (!walk.waitForFinished(30 * 60 * 1000)) {
        std::fprintf(stderr, "bench_route_walk: the walk did not finish\n");
        return 1;
    }
    const QString output = QString::fromUtf8(walk.readAll());
    static const QRegularExpression figures(
        QStringLiteral("^(route walk:|navigation to first frame|resident memory after|growth after).*$"),
        QRegularExpression::MultilineOption);
    // Relays every line that starts with one of the figure prefixes, in their order.
    for (auto it = figures.globalMatch(output); it.hasNext();) {
        std::printf("%s\n", qPrintable(it.next().captured(0)));
    }
    if (walk.exitCode() != 0) {
        // Only the last 4000 characters of a failed walk are shown.
        std::fprintf(stderr, "%s\n", qPrintable(output.right(4000)));
        return 1;
    }
    static const QRegularExpression growth(QStringLiteral("growth after the first pass: (-?[0-9.]+) MB"));
    const auto match = growth.match(output);
    // Exits 0 only when growth after the first pass is at most 10 MB. A larger figure, such as
    // 12.5, or a missing line gives 2.
    return match.hasMatch() && match.captured(1).toDouble() <= 10 ? 0 : 2;
}
