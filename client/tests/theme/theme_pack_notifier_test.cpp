/*
 * Tests ThemePackNotifier, which starts from the northern season of its clock's date. In load, it
 * may ask an injected coroutine source for JSON with "hemisphere", "country_code" and
 * "region_code". A valid answer is cached in preferences with its resolution time and pushed to
 * DeviceLocationNotifier. A cache at most 30 days old that includes a country skips the source.
 * Malformed or failed answers leave the hemisphere at north and emit nothing, but a usable country
 * is still kept. A pinned override wins over the season until cleared, and refresh recomputes the
 * season from the clock without calling the source.
 */
#include "core/theme/DeviceLocation.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/ThemePreferences.h"

#include "CoroSync.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

// A source that completes with the given answer. std::nullopt stands for a failed call.
QCoro::Task<std::optional<QJsonObject>> answerWith(std::optional<QJsonObject> answer)
{
    co_return answer;
}

// The co_return after the throw makes this a coroutine, so the exception goes to the task's
// promise instead of escaping from the call that creates the task.
QCoro::Task<std::optional<QJsonObject>> failWithException()
{
    throw std::runtime_error("offline");
    co_return std::nullopt;
}

const QDateTime july15(QDate(2026, 7, 15), QTime(12, 0));
// One day in milliseconds, matching the epoch-millisecond integers stored under
// "resolved_hemisphere_at".
constexpr qint64 day = 86400LL * 1000;

// calls counts how often the notifier asks its source. answer is read at each call, so a test sets
// it before load. The clock is fixed at noon on 15 July 2026.
struct PackFixture {
    MemoryThemePreferences preferences;
    DeviceLocationNotifier location;
    std::optional<QJsonObject> answer;
    int calls = 0;
    ThemePackNotifier notifier{preferences, location,
                               [this] {
                                   ++calls;
                                   return answerWith(answer);
                               },
                               [] { return july15; }};
};

QJsonObject southAfrica()
{
    return QJsonObject{{QStringLiteral("hemisphere"), QStringLiteral("S")},
                       {QStringLiteral("country_code"), QStringLiteral("ZA")},
                       {QStringLiteral("region_code"), QStringLiteral("GP")}};
}

} // namespace

TEST(ThemePackNotifier, StartsWithTheNorthernSeasonAndAdoptsTheResolvedHemisphere)
{
    PackFixture f;
    f.answer = southAfrica();
    // Before load the notifier assumes north, so mid-July is summer. After load, the southern
    // answer makes it winter.
    EXPECT_EQ(f.notifier.value(), ThemePack::summer);
    runSync(f.notifier.load());
    EXPECT_EQ(f.calls, 1);
    EXPECT_EQ(f.notifier.hemisphere(), QStringLiteral("S"));
    EXPECT_EQ(f.notifier.value(), ThemePack::winter);
    EXPECT_EQ(f.preferences.readString(QStringLiteral("resolved_hemisphere")), QStringLiteral("S"));
    EXPECT_EQ(f.preferences.readInteger(QStringLiteral("resolved_hemisphere_at")), july15.toMSecsSinceEpoch());
    EXPECT_EQ(f.preferences.readString(QStringLiteral("resolved_country_code")), QStringLiteral("ZA"));
    EXPECT_EQ(f.preferences.readString(QStringLiteral("resolved_region_code")), QStringLiteral("GP"));
    EXPECT_EQ(f.location.value().countryCode, QStringLiteral("ZA"));
    EXPECT_EQ(f.location.value().regionCode, QStringLiteral("GP"));
}

TEST(ThemePackNotifier, ResolvesAgainOnlyWhenTheCacheIsStaleOrIncomplete)
{
    struct Case {
        const char *name;
        std::optional<qint64> ageMs;
        bool countryStored;
        bool expectResolution;
    };
    // The cache is reused up to and including 30 days. Being 31 days old, missing a country, or
    // missing a timestamp each trigger one source call. On reuse, the stored "S" gives winter and
    // the stored "AU" reaches the location notifier. After a call, the answer's "N" gives summer.
    const Case cases[] = {
        {"29 days old", 29 * day, true, false},
        {"31 days old", 31 * day, true, true},
        {"exactly 30 days old", 30 * day, true, false},
        {"fresh but no country", day, false, true},
        {"country but no time", std::nullopt, true, true},
    };
    for (const Case &c : cases) {
        PackFixture f;
        f.answer = QJsonObject{{QStringLiteral("hemisphere"), QStringLiteral("N")},
                               {QStringLiteral("country_code"), QStringLiteral("US")}};
        f.preferences.writeString(QStringLiteral("resolved_hemisphere"), QStringLiteral("S"));
        if (c.ageMs) {
            f.preferences.writeInteger(QStringLiteral("resolved_hemisphere_at"), july15.toMSecsSinceEpoch() - *c.ageMs);
        }
        if (c.countryStored) {
            f.preferences.writeString(QStringLiteral("resolved_country_code"), QStringLiteral("AU"));
        }
        runSync(f.notifier.load());
        EXPECT_EQ(f.calls, c.expectResolution ? 1 : 0) << c.name;
        EXPECT_EQ(f.notifier.value(), c.expectResolution ? ThemePack::summer : ThemePack::winter) << c.name;
        if (!c.expectResolution) {
            EXPECT_EQ(f.location.value().countryCode, QStringLiteral("AU")) << c.name;
        }
    }
}

TEST(ThemePackNotifier, MalformedOrFailedAnswersChangeNothingAboutTheHemisphere)
{
    struct Case {
        const char *name;
        std::optional<QJsonObject> answer;
        std::optional<QString> expectedCountry;
    };
    // A hemisphere that is not a string or not exactly "N" or "S" rejects only the hemisphere. The
    // first row's "NZ" country is still stored and published.
    const Case cases[] = {
        {"hemisphere neither N nor S, with a country",
         QJsonObject{{QStringLiteral("hemisphere"), QStringLiteral("south")},
                     {QStringLiteral("country_code"), QStringLiteral("NZ")}},
         QStringLiteral("NZ")},
        {"hemisphere of the wrong type", QJsonObject{{QStringLiteral("hemisphere"), 1}}, std::nullopt},
        {"empty object", QJsonObject{}, std::nullopt},
        {"call failed", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        PackFixture f;
        f.answer = c.answer;
        // A stale region is planted so the last check can tell whether a country-only answer
        // removed it.
        f.preferences.writeString(QStringLiteral("resolved_region_code"), QStringLiteral("OLD"));
        QSignalSpy spy(&f.notifier, &ThemePackNotifier::changed);
        runSync(f.notifier.load());
        EXPECT_EQ(f.notifier.hemisphere(), QStringLiteral("N")) << c.name;
        EXPECT_EQ(f.notifier.value(), ThemePack::summer) << c.name;
        EXPECT_EQ(spy.count(), 0) << c.name;
        // Neither the hemisphere nor its timestamp is written, so the missing-timestamp rule makes
        // the next load ask the source again.
        EXPECT_FALSE(f.preferences.readString(QStringLiteral("resolved_hemisphere"))) << c.name;
        EXPECT_FALSE(f.preferences.readInteger(QStringLiteral("resolved_hemisphere_at"))) << c.name;
        EXPECT_EQ(f.preferences.readString(QStringLiteral("resolved_country_code")), c.expectedCountry) << c.name;
        EXPECT_EQ(f.location.value().countryCode, c.expectedCountry) << c.name;
        // A country without region removes the stale region; otherwise it stays.
        EXPECT_EQ(f.preferences.readString(QStringLiteral("resolved_region_code")).has_value(),
                  !c.expectedCountry.has_value())
            << c.name;
    }
}

TEST(ThemePackNotifier, AThrowingSourceIsSwallowed)
{
    MemoryThemePreferences preferences;
    DeviceLocationNotifier location;
    // An exception thrown by the source must not leave load. The value stays at the northern
    // summer.
    ThemePackNotifier notifier(preferences, location, [] { return failWithException(); }, [] { return july15; });
    EXPECT_NO_THROW(runSync(notifier.load()));
    EXPECT_EQ(notifier.value(), ThemePack::summer);
}

// The first notifier lives only inside the block. The second reads the same preferences, which
// models a restart.
TEST(ThemePackNotifier, APinnedPackStaysUntilAutomaticAndSurvivesARestart)
{
    MemoryThemePreferences preferences;
    DeviceLocationNotifier location;
    auto source = [] { return answerWith(southAfrica()); };
    {
        ThemePackNotifier notifier(preferences, location, source, [] { return july15; });
        runSync(notifier.load());
        QSignalSpy spy(&notifier, &ThemePackNotifier::changed);
        // Setting the override emits changed once and stores the pack's name. The following
        // refresh does not replace it with the season.
        notifier.setOverride(ThemePack::autumn);
        EXPECT_EQ(notifier.value(), ThemePack::autumn);
        EXPECT_EQ(spy.count(), 1);
        notifier.refresh();
        EXPECT_EQ(notifier.value(), ThemePack::autumn);
        EXPECT_EQ(preferences.readString(QStringLiteral("selected_theme_pack_override")), QStringLiteral("autumn"));
    }
    ThemePackNotifier restarted(preferences, location, source, [] { return july15; });
    runSync(restarted.load());
    EXPECT_EQ(restarted.overridePack(), ThemePack::autumn);
    EXPECT_EQ(restarted.value(), ThemePack::autumn);
    // Clearing the override deletes the stored key and falls back to the cached southern
    // hemisphere.
    restarted.setOverride(std::nullopt);
    EXPECT_EQ(restarted.value(), ThemePack::winter); // July in the south
    EXPECT_FALSE(preferences.readString(QStringLiteral("selected_theme_pack_override")));
}

TEST(ThemePackNotifier, AStoredOverrideNamingNoPackIsIgnored)
{
    PackFixture f;
    // A stored name that parses to no pack is dropped on load.
    f.preferences.writeString(QStringLiteral("selected_theme_pack_override"), QStringLiteral("rainbow"));
    runSync(f.notifier.load());
    EXPECT_FALSE(f.notifier.overridePack());
}

TEST(ThemePackNotifier, RefreshPicksUpANewMonthWithoutABackendCall)
{
    MemoryThemePreferences preferences;
    DeviceLocationNotifier location;
    // Moving from 31 August to 1 September leaves the value at summer until refresh, which
    // recomputes the northern season as autumn. The source is never called because load is never
    // called.
    QDateTime now(QDate(2026, 8, 31), QTime(23, 0));
    int calls = 0;
    ThemePackNotifier notifier(
        preferences, location,
        [&calls] {
            ++calls;
            return answerWith(std::nullopt);
        },
        [&now] { return now; });
    EXPECT_EQ(notifier.value(), ThemePack::summer);
    now = QDateTime(QDate(2026, 9, 1), QTime(8, 0));
    EXPECT_EQ(notifier.value(), ThemePack::summer) << "no change at midnight by itself";
    notifier.refresh();
    EXPECT_EQ(notifier.value(), ThemePack::autumn);
    EXPECT_EQ(calls, 0);
}
