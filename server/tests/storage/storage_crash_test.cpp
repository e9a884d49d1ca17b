/*
 * Runs the real server binary as a child process over the fixture's database and a temporary data
 * folder, passing a crash point through the environment, then crashes or kills it in the middle of
 * an upload. After each crash a fresh in-process ServerApp is started over the same database and
 * folder. The test then checks that its startup removed every object file, every temp file and
 * every object row. ServerProcess owns the child and kills it on destruction, so no child outlives
 * its scope.
 */
#include "StorageFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

using namespace lumivra::testing;

namespace {

// Listening on port 0 lets the OS choose a free port. The probe closes when it goes out of scope,
// which frees the port for the child to bind.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A real server process over the fixture's database, which a test may crash or kill.
class ServerProcess {
public:
    // Copies the whole system environment and overrides only the server settings. An empty
    // crashPoint gives a child that runs normally. The binary is looked up one folder above the
    // test executable's folder.
    ServerProcess(const lumivra::config::ServerConfig &config, const QString &dataDir, const QByteArray &crashPoint)
        : m_port(freePort())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUMIVRA_DATABASE_URL"), QString::fromUtf8(config.databaseUrl));
        env.insert(QStringLiteral("LUMIVRA_DATA_DIR"), dataDir);
        env.insert(QStringLiteral("LUMIVRA_JWT_SECRET"), QString::fromUtf8(config.jwtSecret));
        env.insert(QStringLiteral("LUMIVRA_LISTEN"), QStringLiteral("127.0.0.1:%1").arg(m_port));
        env.insert(QStringLiteral("LUMIVRA_TEST_CRASH_POINT"), QString::fromUtf8(crashPoint));
        m_process.setProcessEnvironment(env);
        m_process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/../lumivra-server"));
        m_process.setArguments({QStringLiteral("serve")});
        m_process.start();
        // ready() is true only if the process started within 10 seconds and then printed
        // "listening".
        m_ready = m_process.waitForStarted(10000) && waitForListening();
    }
    ~ServerProcess()
    {
        // Kills a child that is still running, for example after a failed assertion, so that it
        // cannot hold the port or the data folder after the test.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] quint16 port() const { return m_port; }
    QProcess &process() { return m_process; }

private:
    bool waitForListening()
    {
        QByteArray output;
        // Output is accumulated because "listening" may arrive split across several reads. The
        // wait fails after 20 seconds without new output, or when waitForReadyRead returns false.
        while (!output.contains("listening")) {
            if (!m_process.waitForReadyRead(20000)) {
                return false;
            }
            output += m_process.readAllStandardOutput();
        }
        return true;
    }

    quint16 m_port;
    QProcess m_process;
    bool m_ready = false;
};

class StorageCrash : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bucket and its policies go into the fixture's database, which the child also uses
        // through config.databaseUrl.
        createOwnerBucket(server.database());
        ASSERT_TRUE(dataDir.isValid());
    }

    QByteArray uploadHead(qint64 length)
    {
        // Only the head is built; callers send the body separately and may announce more bytes
        // than they send. Each call mints a token for a new random user id.
        return "POST /storage/v1/object/private-test/report.pdf HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer "
               + tokenFor(server.app().config().jwtSecret, QStringLiteral("authenticated"), newId())
               + "\r\nContent-Type: application/pdf\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n";
    }

    // A fresh server over the same database and folder reconciles at start.
    void restart()
    {
        // listenPort 0 keeps the second server off the fixture server's port. runSync blocks until
        // start() completes, and the ServerApp is destroyed when restart returns.
        lumivra::config::ServerConfig config = server.app().config();
        config.dataDir = dataDir.path();
        config.listenPort = 0;
        lumivra::ServerApp again(config);
        lumivra::runSync(again.start());
    }

    void expectNothingStored()
    {
        // Checks both storage folders on disk and the object table, because a crash can leave
        // debris in any of the three.
        EXPECT_TRUE(storedFiles(dataDir.path()).isEmpty());
        EXPECT_TRUE(storedFiles(dataDir.path(), QStringLiteral("tmp")).isEmpty());
        EXPECT_EQ(server.database().scalar("select count(*) from storage.objects"), QStringLiteral("0"));
    }

    TestServer server;
    QTemporaryDir dataDir;
};

TEST_F(StorageCrash, ACrashAtAnyStepOfAnUploadLeavesNothingAfterRestart)
{
    const struct {
        const char *point;
        const char *leftover; // the folder that holds the half-done file right after the crash
    } steps[] = {{"after-write", "tmp"}, {"after-rename", "objects"}};
    for (const auto &step : steps) {
        {
            // The inner scope destroys the child before the checks, so the files are examined with
            // no server running.
            ServerProcess child(server.app().config(), dataDir.path(), step.point);
            ASSERT_TRUE(child.ready()) << step.point;
            const auto response = rawHttp(child.port(), uploadHead(5), {"bytes"});
            // A status of 0 means no response arrived, which matches a process that died before
            // answering.
            EXPECT_EQ(response.status, 0) << step.point; // the process died before answering
            child.process().waitForFinished(10000);
            // The expected exit code ties the death to the crash point rather than to some other
            // failure.
            EXPECT_EQ(child.process().exitCode(), 70) << step.point;
        }
        // Exactly one leftover file and no row show the crash happened between disk and database,
        // giving restart something real to reconcile. The loop reuses one folder and one database,
        // so this count holds only if the previous iteration's restart emptied them.
        EXPECT_EQ(storedFiles(dataDir.path(), QString::fromLatin1(step.leftover)).size(), 1) << step.point;
        EXPECT_EQ(server.database().scalar("select count(*) from storage.objects"), QStringLiteral("0"));
        restart();
        expectNothingStored();
    }
}

// Announces 4 MiB but sends only 1 MiB, then waits 200 ms so the server is still reading the body.
// SIGKILL cannot be caught, so the child runs no cleanup and restart alone must remove any partial
// file.
TEST_F(StorageCrash, AKillWhileTheBodyStreamsInLeavesNothing)
{
    ServerProcess child(server.app().config(), dataDir.path(), {});
    ASSERT_TRUE(child.ready());
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), child.port());
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(uploadHead(4 * 1024 * 1024) + QByteArray(1024 * 1024, 'z'));
    socket.waitForBytesWritten(5000);
    QThread::msleep(200);
    ::kill(pid_t(child.process().processId()), SIGKILL);
    child.process().waitForFinished(10000);
    restart();
    expectNothingStored();
}

} // namespace
