/*
 * Checks that the login form sits on a card exactly when a backdrop shows behind screens. It
 * checks three states in turn: before any appearance holder exists, with the holiday pack off and
 * the theme pack the holder starts with, and with a holiday pack set by hand. Each time it
 * compares screensShowBackdrop with the form column's card property.
 */
#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/ThemeProviders.h"
#include "core/theme/VeyTheme.h"
#include "features/auth/login/LoginScreen.h"
#include "support/ClientFixture.h"
#include "support/FakeHttpServer.h"

#include <gtest/gtest.h>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

class BackdropCardTest : public ClientFixture {
protected:
    // True only when the screen has a child named formColumn whose card style property is set; a
    // screen without that column counts as no card.
    static bool formOnCard(const QWidget &screen)
    {
        const auto *column = screen.findChild<QWidget *>(QStringLiteral("formColumn"));
        return column != nullptr && column->property(vey_style::card).toBool();
    }
};

} // namespace

TEST_F(BackdropCardTest, FormsSitOnACardOnlyWhileABackdropShowsThrough)
{
    connectTo(unreachableUrl());
    // Before the background layers exist nothing paints a backdrop, and asking
    // must not create (and start loading) the appearance holders.
    EXPECT_FALSE(screensShowBackdrop());
    EXPECT_FALSE(formOnCard(LoginScreen()));

    holidayPackProvider().setOff();
    themePackProvider();
    const bool plainPack = !screensAreTransparent(themePackProvider().value(), false);
    EXPECT_EQ(screensShowBackdrop(), !plainPack);
    EXPECT_EQ(formOnCard(LoginScreen()), !plainPack);

    holidayPackProvider().setManual(HolidayPack::christmas);
    EXPECT_TRUE(screensShowBackdrop());
    EXPECT_TRUE(formOnCard(LoginScreen()));
}
