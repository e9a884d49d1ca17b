// ".env" checks of start-up, in the order and with the messages users see.
#include "core/supabase/BootstrapSupabase.h"
#include "core/supabase/ConfigurationError.h"
#include "core/supabase/Supabase.h"
#include "support/ClientFixture.h"

#include "CoroSync.h"

#include <QDir>
#include <QFile>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Compared with EXPECT_EQ against the caught ConfigurationError's message, so the start-up wording
// must match this text character for character; KeyMessage differs only in the variable it names.
const QString UrlMessage = QStringLiteral(
    "SUPABASE_URL is not configured. Copy .env.example to .env and fill in your Supabase project URL + anon key "
    "before running the app.");
const QString KeyMessage = QStringLiteral(
    "SUPABASE_ANON_KEY is not configured. Copy .env.example to .env and fill in your Supabase project URL + anon "
    "key before running the app.");

class EnvBootstrap : public ClientFixture {};

TEST_F(EnvBootstrap, ChecksTheUrlBeforeTheKey)
{
    struct Case {
        const char *file;
        QString expected; // empty: starts
    };
    // The first five rows fail on the URL even where the key is real, so the URL is checked first,
    // and the sample URL from .env.example counts as unset. The next three have a usable URL and
    // an absent, empty or sample key. The last row shows that a comment line, an export prefix,
    // double or single quotes and a trailing slash are all accepted, and that the stored URL loses
    // the slash.
    const Case cases[] = {
        {"", UrlMessage},
        {"SUPABASE_ANON_KEY=real\n", UrlMessage},
        {"SUPABASE_URL=\nSUPABASE_ANON_KEY=real\n", UrlMessage},
        {"SUPABASE_URL=https://your-project.supabase.co\nSUPABASE_ANON_KEY=real\n", UrlMessage},
        {"SUPABASE_URL=https://your-project.supabase.co\nSUPABASE_ANON_KEY=your-anon-key\n", UrlMessage},
        {"SUPABASE_URL=http://127.0.0.1:54321\n", KeyMessage},
        {"SUPABASE_URL=http://127.0.0.1:54321\nSUPABASE_ANON_KEY=\n", KeyMessage},
        {"SUPABASE_URL=http://127.0.0.1:54321\nSUPABASE_ANON_KEY=your-anon-key\n", KeyMessage},
        {"# local\nexport SUPABASE_URL=\"http://127.0.0.1:54321/\"\nSUPABASE_ANON_KEY='key'\n", QString()},
    };
    for (const Case &c : cases) {
        // Each row starts uninitialized, so one row's success cannot leak into the next row's
        // isSupabaseInitialized check.
        resetSupabase();
        SupabaseOptions options;
        options.sessionFile = sessionFile();
        try {
            bootstrapSupabaseFrom(EnvFile::parse(c.file), options);
            // Only the last row should get here; the URL and key checks below are written for that
            // row alone.
            EXPECT_TRUE(c.expected.isEmpty()) << c.file;
            EXPECT_EQ(supabase().url().toString(), QStringLiteral("http://127.0.0.1:54321"));
            EXPECT_EQ(supabase().anonKey(), QStringLiteral("key"));
        } catch (const ConfigurationError &error) {
            EXPECT_EQ(error.message(), c.expected) << c.file;
            EXPECT_FALSE(isSupabaseInitialized());
        }
    }
}

TEST_F(EnvBootstrap, ReadsTheFileNamedByTheEnvironmentAndReportsAMissingOne)
{
    const QString path = QDir(dataDir()).filePath(QStringLiteral("custom.env"));
    // The variable names a file in dataDir that does not exist yet; locate is expected to return
    // that path unchanged.
    qputenv("LUMIVRA_ENV_FILE", path.toUtf8());
    EXPECT_EQ(EnvFile::locate(), path);
    try {
        runSync(bootstrapSupabase());
        ADD_FAILURE() << "a missing file started";
    } catch (const ConfigurationError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("custom.env"))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("not found")));
    }
    // Writing the file turns the same call into a success, which ties the earlier failure to the
    // missing file.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("SUPABASE_URL=http://127.0.0.1:1\nSUPABASE_ANON_KEY=k\n");
    file.close();
    runSync(bootstrapSupabase());
    EXPECT_EQ(supabase().anonKey(), QStringLiteral("k"));
    qunsetenv("LUMIVRA_ENV_FILE");
}

} // namespace
