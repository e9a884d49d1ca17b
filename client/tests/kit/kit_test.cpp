/*
 * Drives four kit widgets with real events. BusyButton should swallow clicks while busy, and
 * ErrorLine should show only while it has a message. MessageBar should reuse one bar per window
 * and hide itself, and BottomSheet should close on a backdrop click but not on its panel. Each
 * window is shown, so the visibility and geometry checks reflect the actual layout.
 */
#include "core/widgets/kit/BottomSheet.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/MessageBar.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumivra::widgets;

TEST(BusyButton, IsDisabledWhileBusyAndIgnoresPresses)
{
    BusyButton button(QStringLiteral("Login"));
    QSignalSpy clicks(&button, &QPushButton::clicked);
    button.show();
    button.setBusy(true);
    // A disabled button emits no clicked signal, so the spy stays at 0.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(button.isEnabled());
    button.setBusy(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    // When busy ends, the original label is back.
    EXPECT_EQ(button.text(), QStringLiteral("Login"));
}

TEST(ErrorLine, IsHiddenUntilItHasAMessage)
{
    QWidget window;
    auto *line = new ErrorLine(&window);
    window.show();
    EXPECT_FALSE(line->isVisible());
    line->showError(QStringLiteral("Invalid login credentials"));
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), QStringLiteral("Invalid login credentials"));
    line->clearError();
    EXPECT_FALSE(line->isVisible());
}

TEST(MessageBar, OneBarPerWindowSitsAtTheBottomAndHidesAgain)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    // A second show on the same window returns the bar already there, with its text replaced.
    MessageBar *first = MessageBar::show(&window, QStringLiteral("Saved"), 50);
    MessageBar *second = MessageBar::show(&window, QStringLiteral("Saved again"), 50);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->text(), QStringLiteral("Saved again"));
    // A top edge beyond 500 in a 600-high window puts the bar at the bottom.
    EXPECT_GT(second->geometry().top(), 500);
    // QTRY keeps processing events for up to 2000 ms, giving the bar time to hide itself.
    QTRY_VERIFY_WITH_TIMEOUT(!second->isVisible(), 2000);
}

TEST(BottomSheet, DismissesOnBackdropTapButNotOnItsPanel)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    // QPointer becomes null once the sheet is deleted, which the last check waits for.
    QPointer<BottomSheet> sheet = BottomSheet::open(&window, QStringLiteral("Language"), new QLabel(QStringLiteral("rows")));
    QSignalSpy dismissed(sheet.data(), &BottomSheet::dismissed);
    // After the wait, the panel geometry used for the click is its resting place.
    QTest::qWait(300); // let it rise
    QTest::mouseClick(sheet.data(), Qt::LeftButton, {}, sheet->panel()->geometry().center());
    EXPECT_EQ(dismissed.count(), 0);
    // The point (5,5) lies outside the panel, on the backdrop.
    QTest::mouseClick(sheet.data(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dismissed.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(sheet.isNull(), 2000);
}
