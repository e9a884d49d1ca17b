/*
 * Command-line entry of the server: it takes the command from the first argument (serve when there
 * is none), loads the configuration from the environment and runs the command. The database
 * commands and serve run as coroutines through runTask, which turns a thrown error into exit code
 * 1 and otherwise uses the coroutine's own code. serve yields -1, so the event loop keeps running
 * until QuitOnSignals ends it with code 0. keys needs only the signing secret, so it works even
 * when the rest of the configuration does not load.
 */
#include "app/EventDispatcher.h"
#include "app/ServerWorkers.h"
#include "auth/Jwt.h"
#include "config/ServerConfig.h"
#include "db/DbError.h"
#include "db/Migrator.h"
#include "seed/DemoSeeder.h"

#include <QCoreApplication>
#include <QTextStream>

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdio>

namespace {

using namespace lumivra;

void usage()
{
    std::fputs("usage: lumivra-server [serve|migrate|keys|seed-demo]\n"
               "  serve      apply migrations and answer HTTP (default)\n"
               "  migrate    apply migrations and exit\n"
               "  keys       print the anon key for clients\n"
               "  seed-demo  apply migrations, add demo accounts and data, print their e-mails and passwords\n"
               "             (password from LUMIVRA_DEMO_PASSWORD, else one generated per account)\n",
               stderr);
}

// Runs a coroutine to completion on the event loop and exits with its code.
int runTask(QCoreApplication &qapp, std::function<QCoro::Task<int>()> body)
{
    // A body result of -1 means leave the loop running; any other value ends the loop with that
    // code.
    int exitCode = 0;
    auto task = [&]() -> QCoro::Task<void> {
        // Both kinds of error are reported on stderr and mapped to exit code 1, which also ends
        // the loop.
        try {
            exitCode = co_await body();
        } catch (const db::DbError &error) {
            std::fprintf(stderr, "lumivra-server: %s\n", qPrintable(error.message));
            exitCode = 1;
        } catch (const std::exception &error) {
            std::fprintf(stderr, "lumivra-server: %s\n", error.what());
            exitCode = 1;
        }
        if (exitCode != -1) {
            qapp.exit(exitCode);
        }
    };
    // The task object is held in running until exec returns, while the loop drives the coroutine
    // to its end.
    auto running = task();
    const int loopCode = qapp.exec();
    // For serve the body yields -1, so the code comes from whatever ended the loop, such as 0 from
    // QuitOnSignals.
    return exitCode == -1 ? loopCode : exitCode;
}

// Ends the event loop on SIGINT/SIGTERM through a self-pipe, so the handler
// itself only writes one byte (async-signal-safe).
class QuitOnSignals final {
public:
    QuitOnSignals()
    {
        // If the pair cannot be created, no handler is installed and both signals keep their
        // default action.
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, s_fds) != 0) {
            return;
        }
        m_notifier = std::make_unique<QSocketNotifier>(s_fds[1], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [] { QCoreApplication::exit(0); });
        struct sigaction action {};
        // The handler is a captureless lambda so that it converts to a plain function pointer,
        // which is why the descriptors live in the static s_fds and not in the object.
        action.sa_handler = [](int) { [[maybe_unused]] auto n = ::write(s_fds[0], "x", 1); };
        ::sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &action, nullptr);
        ::sigaction(SIGTERM, &action, nullptr);
    }

private:
    static inline int s_fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace

int main(int argc, char **argv)
{
    preferQtEventDispatcher();
    QCoreApplication qapp(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumivra-server"));
    const QStringList args = qapp.arguments().mid(1);
    const QString command = args.value(0, QStringLiteral("serve"));

    if (command == QLatin1String("help") || command == QLatin1String("--help")) {
        usage();
        return 0;
    }
    QString error;
    auto config = config::ServerConfig::fromEnvironment(QProcessEnvironment::systemEnvironment(), &error);
    if (command == QLatin1String("keys")) {
        // Only the secret is needed to derive keys.
        if (!config) {
            // When the full configuration fails to load, a bare one is built from just the data
            // folder and secret variables, with .local/server as the default data folder.
            config = config::ServerConfig{};
            config->dataDir = qEnvironmentVariable("LUMIVRA_DATA_DIR", QStringLiteral(".local/server"));
            config->jwtSecret = qgetenv("LUMIVRA_JWT_SECRET");
        }
        if (!config->ensureJwtSecret(&error)) {
            std::fprintf(stderr, "lumivra-server: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("%s\n", auth::Jwt::anonKey(config->jwtSecret).constData());
        return 0;
    }
    // Every other command needs a valid configuration: exit code 2 when it fails to load, 1 when
    // the signing secret cannot be ensured.
    if (!config) {
        std::fprintf(stderr, "lumivra-server: %s\n", qPrintable(error));
        return 2;
    }
    if (!config->ensureJwtSecret(&error)) {
        std::fprintf(stderr, "lumivra-server: %s\n", qPrintable(error));
        return 1;
    }

    if (command == QLatin1String("migrate")) {
        return runTask(qapp, [&]() -> QCoro::Task<int> {
            auto connection = co_await db::PgConnection::open(config->databaseUrl);
            const QStringList applied = co_await db::applyMigrations(*connection);
            for (const QString &file : applied) {
                std::printf("applied %s\n", qPrintable(file));
            }
            co_return 0;
        });
    }
    if (command == QLatin1String("seed-demo")) {
        return runTask(qapp, [&]() -> QCoro::Task<int> {
            auto connection = co_await db::PgConnection::open(config->databaseUrl);
            co_await db::applyMigrations(*connection);
            const auto accounts = co_await seed::seedDemo(*connection, qEnvironmentVariable("LUMIVRA_DEMO_PASSWORD"));
            std::printf("Demo accounts (role, e-mail, password):\n");
            for (const auto &account : accounts) {
                std::printf("  %-8s %-32s %s\n", qPrintable(account.role), qPrintable(account.email),
                            qPrintable(account.password));
            }
            co_return 0;
        });
    }
    if (command == QLatin1String("serve")) {
        // Both objects live in main's frame, so they outlive the event loop, and the coroutine
        // below captures server by reference.
        QuitOnSignals quitOnSignals;
        ServerWorkers server(*config);
        return runTask(qapp, [&]() -> QCoro::Task<int> {
            co_await server.start();
            std::printf("lumivra-server listening on %s (%d request threads)\n",
                        qPrintable(server.primary().baseUrl()), server.threadCount());
            std::fflush(stdout);
            co_return -1; // keep serving until a signal ends the loop
        });
    }
    // Any command not matched above reaches this point: it is named on stderr, then usage is
    // printed and the exit code is 2.
    if (command != QLatin1String("help")) {
        std::fprintf(stderr, "lumivra-server: unknown command %s\n", qPrintable(command));
    }
    usage();
    return command == QLatin1String("help") ? 0 : 2;
}
