/*
 * Tests for installThemeLayers on a VeyApp. They cover the hemisphere lookup through a backend
 * function and its stored answer, plus the background, seasonal and holiday overlays and the app
 * style sheet that follow the theme and holiday providers. The fake server answers only the
 * hemisphere function path.
 */
#include "app/ThemeLayers.h"
#include "app/VeyApp.h"
#include "core/theme/DeviceLocation.h"
#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/ThemeProviders.h"
#include "core/util/PreferenceStore.h"
#include "core/widgets/overlays/AppBackground.h"
#include "core/widgets/overlays/HolidayOverlay.h"
#include "core/widgets/overlays/SeasonalOverlay.h"
#include "support/ClientFixture.h"
#include "support/FakeBackend.h"
#include "support/FakeHttpServer.h"

#include <QApplication>
#include <QTest>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

class ThemeLayersTest : public ClientFixture {
protected:
    void TearDown() override
    {
        // installThemeLayers sets the application-wide style sheet, so it is cleared here to keep
        // later tests from inheriting it.
        qApp->setStyleSheet(QString());
        ClientFixture::TearDown();
    }
};

FakeResponse hemisphereAnswer(const FakeRequest &request, int status, const QJsonObject &body)
{
    // Only the hemisphere function answers, with the given status and body; any other path gets
    // 404.
    if (request.path() == QStringLiteral("/functions/v1/resolve-hemisphere")) {
        return FakeResponse::json(status, toJson(body));
    }
    return FakeResponse::json(404, "{}");
}

} // namespace

TEST_F(ThemeLayersTest, ResolvesTheHemisphereThroughTheBackendAndRemembersIt)
{
    const QJsonObject answer{{QStringLiteral("hemisphere"), QStringLiteral("S")},
                             {QStringLiteral("country_code"), QStringLiteral("US")},
                             {QStringLiteral("region_code"), QStringLiteral("LA")}};
    FakeHttpServer server([&](const FakeRequest &request) { return hemisphereAnswer(request, 200, answer); });
    connectTo(server.url());
    VeyApp root;
    installThemeLayers(root);
    // Resolution is asynchronous, so the test waits for the provider's hemisphere to change.
    ASSERT_TRUE(waitUntil([] { return themePackProvider().hemisphere() == QStringLiteral("S"); }));
    EXPECT_EQ(deviceLocationProvider().value().countryCode, QStringLiteral("US"));
    EXPECT_EQ(deviceLocationProvider().value().regionCode, QStringLiteral("LA"));
    EXPECT_EQ(preferences().getString(QStringLiteral("resolved_hemisphere")), QStringLiteral("S"));
    EXPECT_EQ(preferences().getString(QStringLiteral("resolved_country_code")), QStringLiteral("US"));
    // Exactly one request, and it is a POST.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().front().method, QByteArray("POST"));

    // A restart within 30 days uses the stored answer without asking again.
    resetState();
    // Calling the provider after resetState rebuilds it from preferences. The short wait gives it
    // time to send a request if it were going to, so a count that is still one shows it didn't.
    themePackProvider();
    QTest::qWait(100);
    EXPECT_EQ(themePackProvider().hemisphere(), QStringLiteral("S"));
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(ThemeLayersTest, AFailedResolutionStoresNothing)
{
    FakeHttpServer server([](const FakeRequest &request) {
        return hemisphereAnswer(request, 500, QJsonObject{{QStringLiteral("error"), QStringLiteral("boom")}});
    });
    connectTo(server.url());
    VeyApp root;
    installThemeLayers(root);
    // Waits until the request arrives, then a little longer so the failed reply is handled before
    // the checks.
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
    QTest::qWait(100);
    // A failed lookup leaves the default N in place and stores no hemisphere or country.
    EXPECT_EQ(themePackProvider().hemisphere(), QStringLiteral("N"));
    EXPECT_FALSE(preferences().getString(QStringLiteral("resolved_hemisphere")));
    EXPECT_FALSE(deviceLocationProvider().value().countryCode);
}

TEST_F(ThemeLayersTest, DressesTheRootInThePackAndTheHoliday)
{
    connectTo(unreachableUrl());
    VeyApp root;
    ThemeLayers *layers = installThemeLayers(root);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    ASSERT_NE(layers->background(), nullptr);
    ASSERT_NE(layers->seasonalOverlay(), nullptr);
    // The background is parented to the root window itself.
    EXPECT_EQ(layers->background()->parentWidget(), &root);

    themePackProvider().setOverride(ThemePack::autumn);
    EXPECT_EQ(layers->seasonalOverlay()->pack(), ThemePack::autumn);
    // With autumn set, the overlay's clock runs.
    EXPECT_TRUE(layers->seasonalOverlay()->clock().isRunning());
    // A non-default pack makes every screen marked veyScreen transparent, so the layers behind it
    // show through.
    const QString transparentScreens = QStringLiteral(R"(*[veyScreen="true"] { background: transparent; })");
    EXPECT_TRUE(qApp->styleSheet().contains(transparentScreens));

    holidayPackProvider().setManual(HolidayPack::halloween);
    ASSERT_NE(layers->holidayOverlay(), nullptr);
    EXPECT_EQ(layers->holidayOverlay()->holiday(), HolidayPack::halloween);
    EXPECT_TRUE(layers->holidayOverlay()->isVisible());

    holidayPackProvider().setOff();
    // Turning the holiday off removes the holiday overlay rather than just hiding it.
    EXPECT_EQ(layers->holidayOverlay(), nullptr);
    themePackProvider().setOverride(ThemePack::defaultPack);
    // Back on the default pack, screens get a solid background again.
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral(R"(*[veyScreen="true"] { background: #f0f7ff; })")));
    EXPECT_FALSE(layers->seasonalOverlay()->clock().isRunning()) << "the default pack has no particles";
}
